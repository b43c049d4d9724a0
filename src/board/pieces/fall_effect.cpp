#include "board/pieces/fall_effect.h"

#include "board/pieces/obstacles.h"
#include "board/state/g.h"
#include "board/state/sort_layers.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace tavrinel {
namespace {

/// A little less than it looks, so that it drops cleanly into a pot.
constexpr float kFallingRadius = 30;
/// Spreads out the fall of a long board, so that no more than a screenful is on its way at once.
constexpr float kGreatestUnseenSpeed = 1800;
constexpr int kSidewaysPush = 500;

/// A falling obstacle is in nobody's way. A monster keeps the collider by which it is counted.
void Disarm(const Object& piece) {
  for (const auto& part : piece.children()) {
    if (part->layer() != G::MonsterLayer) part->Remove<Collider>();
    if (part->Get<EnergyMoveControl>() || part->Get<LaserControl>()) part->Destroy();
    Disarm(*part);
  }
}

}  // namespace

void FallEffect::MakeLoose(Object& bubble) {
  bubble.SetLayer(G::FallLayer).SetSortLayer(kSortShot);
  bubble.GetOrAdd<RigidBody>()
      .SetSwept(false)
      .SetKinematic(false)
      .SetGravityScale(kGravityScale)
      .SetMass(1)
      .SetFreezeRotation(true);
  bubble.GetOrAdd<CircleCollider>()
      .SetRadius(kFallingRadius)
      .SetFriction(0)
      .SetTrigger(false)
      .SetEnabled(true);
}

void FallEffect::Start() {
  Disarm(object());
  if (const float drop = object().position().y - kAboveScreen; drop > 0) {
    SkipToScreen(drop);
  } else {
    Launch();
  }
}

void FallEffect::Update() {
  if (!rigid || !circle) Launch();
}

void FallEffect::SkipToScreen(float drop) {
  SetEnabled(false);
  object().Remove<RigidBody>();
  object().Remove<CircleCollider>();
  const float gravity = kGravity * kGravityScale;
  const float speed = std::min(std::sqrt(2 * gravity * drop), kGreatestUnseenSpeed);
  Invoke(drop / speed + speed / (2 * gravity), [this, speed] {
    object().SetPosition({object().position().x, kAboveScreen});
    object().Add<RigidBody>().SetVelocity({0, -speed});
    SetEnabled(true);
    Launch();
  });
}

void FallEffect::Launch() {
  MakeLoose(object());
  circle = object().Get<CircleCollider>();
  if (rigid) return;
  rigid = object().Get<RigidBody>();
  rigid->SetVelocity(rigid->velocity() + Vec2{rng().Range(-kSidewaysPush, kSidewaysPush), 0});
}

}  // namespace tavrinel
