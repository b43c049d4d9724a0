#pragma once

#include "engine/graphics/drawable.h"

namespace tavrinel {

/// An endless gentle movement; leave at zero what is not wanted.
struct Idle {
  /// Seconds of one swing to and fro, and the share of it that has passed at the start.
  float period = 2;
  float phase = 0;
  /// How far it drifts, how much it swells, and how many degrees it rocks, each way.
  Vec2 drift{0, 0};
  float swell = 0;
  float rock = 0;
  /// Degrees a second.
  float spin = 0;
};

/// Keeps its object and that object's descendants moving, in the drawing only: it moves no button
/// from under the finger and costs nothing in headless play.
class IdleMotion : public Drawable {
 public:
  explicit IdleMotion(const Idle& idle) : idle_(idle) {}

  void Affect(DrawState& state) const override;

 private:
  Idle idle_;
};

}  // namespace tavrinel
