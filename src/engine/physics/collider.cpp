/*
 * Stores the measures of a collider and has the physics world reshape it when one changes while it
 * is running.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world.h"

namespace tavrinel {

Collider& Collider::SetTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) Changed();
  return *this;
}

Collider& Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Changed();
  return *this;
}

Collider& Collider::SetFriction(float friction) {
  friction_ = friction;
  Changed();
  return *this;
}

Collider& Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  Changed();
  return *this;
}

RigidBody* Collider::body() const {
  // A body that is not running is passed over in favour of the next one further up.
  for (const Object* holder = &object(); holder; holder = holder->parent()) {
    auto* found = holder->Get<RigidBody>();
    if (found && found->running()) return found;
  }
  return nullptr;
}

void Collider::Changed() {
  // `OnEnable` comes back here, so settings made earlier are not lost.
  if (running()) physics().world().Reshape(*this);
}

void Collider::OnDisable() { physics().world().Detach(*this); }

CircleCollider& CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Changed();
  return *this;
}

BoxCollider& BoxCollider::SetSize(Vec2 size) {
  const Vec2 half = size / 2.0f;
  // `size()` doubles the first corner, so that one must stay the positive half: 4 by 2 starts at
  // (2, 1).
  corners_ = {half, {-half.x, half.y}, -half, {half.x, -half.y}};
  Changed();
  return *this;
}

}  // namespace tavrinel
