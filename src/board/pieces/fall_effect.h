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
  void Launch();

  Ref<RigidBody> rigid;
  Ref<CircleCollider> circle;
};

}  // namespace tavrinel
