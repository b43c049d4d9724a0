#pragma once

#include "engine/scene/component.h"

namespace tavrinel {

/// Moves its object, the map, up and down under the finger, and lets it glide on after the release.
class LevelMap : public Component {
 public:
  /// The map's highest place, at which it shows the first level.
  static constexpr float minMove = 100;

  /// How fast the glide dies, in units a second.
  float friction = 10;

  /// Follows the finger. The mouse arrives as a touch, so one way serves both.
  void Nativation();
  /// Moves the map against a step on the screen, within its ends.
  void Move(float delta_x, float delta_y);
  void OnBeginDrag();
  void OnEndDrag();

 private:
  void Update() override;
  void Glide();
  bool FingerIsOnMap() const;

  /// The last step of the drag.
  Vec2 inertion{0, 0};
  Vec2 lastPosition{0, 0};
  bool drag = false;
};

}  // namespace tavrinel
