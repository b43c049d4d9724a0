#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class CircleCollider;
class RigidBody;

/// Makes its bubble fall toward the pots, from the moment it starts.
class FallEffect : public Component {
 public:
  /// The gravity scale of all that falls.
  static constexpr float kGravityScale = 60;
  /// Nothing is seen above this height, in a window of any shape.
  static constexpr float kAboveScreen = 950;

  /// Has a body fall as a bubble does: past the board, between the walls, sliding off every rim.
  static void MakeLoose(Object& bubble);

 private:
  void Start() override;
  void Update() override;

  /// Waits out the fall that nobody would see, and takes it up just above the screen.
  void SkipToScreen(float drop);
  /// Where the fall that is not played out has brought the bubble by now.
  float UnseenHeight() const;
  void WatchLasers();
  void Launch();

  Ref<RigidBody> rigid;
  Ref<CircleCollider> circle;

  /// The fall is not played out, and lasers are watched until it comes into view.
  bool unseen_ = false;
  bool burnt_ = false;
  double unseen_since_ = 0;
  float unseen_from_ = 0;
  float unseen_speed_ = 0;
};

}  // namespace tavrinel
