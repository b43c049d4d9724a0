#include "board/pieces/fall_effect.h"

#include <array>
#include <span>

#include "board/pieces/obstacles.h"
#include "board/state/g.h"
#include "board/state/sort_layers.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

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
  if (unseen_) {
    WatchLasers();
  } else if (!rigid || !circle) {
    Launch();
  }
}

void FallEffect::SkipToScreen(float drop) {
  object().Remove<RigidBody>();
  object().Remove<CircleCollider>();
  const float gravity = kGravity * kGravityScale;
  const float speed = std::min(std::sqrt(2 * gravity * drop), kGreatestUnseenSpeed);
  // A laser burns what falls through it, seen or not; without one there is nothing to watch.
  unseen_ = !FindComponents<LaserControl>().empty();
  unseen_since_ = game_clock().now();
  unseen_from_ = object().position().y;
  unseen_speed_ = speed;
  SetEnabled(unseen_);
  Invoke(drop / speed + speed / (2 * gravity), [this, speed] {
    if (burnt_) return;
    unseen_ = false;
    object().SetPosition({object().position().x, kAboveScreen});
    object().Add<RigidBody>().SetVelocity({0, -speed});
    SetEnabled(true);
    Launch();
  });
}

float FallEffect::UnseenHeight() const {
  const float gravity = kGravity * kGravityScale;
  const auto time = static_cast<float>(game_clock().now() - unseen_since_);
  const float speeding_up = unseen_speed_ / gravity;
  if (time < speeding_up) return unseen_from_ - gravity * time * time / 2;
  return unseen_from_ - (unseen_speed_ * speeding_up / 2) - unseen_speed_ * (time - speeding_up);
}

void FallEffect::WatchLasers() {
  // The beam is met as the physics would meet the bubble's collider there, among the neighbours
  // it falls past.
  std::array<Collider*, 32> found{};
  const int count =
      physics().OverlapCircle({object().position().x, UnseenHeight()}, kFallingRadius, found);
  for (const Collider* beam : std::span(found).first(count)) {
    const auto* laser = beam->object().Get<LaserControl>();
    if (!laser || !beam->enabled() || !laser->object().active()) continue;
    unseen_ = false;
    SetEnabled(false);
    auto* bubble = object().Get<Bubble>();
    burnt_ = bubble && LaserControl::BurnFalling(*bubble);
    return;
  }
}

void FallEffect::Launch() {
  MakeLoose(object());
  circle = object().Get<CircleCollider>();
  if (rigid) return;
  rigid = object().Get<RigidBody>();
  rigid->SetVelocity(rigid->velocity() + Vec2{rng().Range(-kSidewaysPush, kSidewaysPush), 0});
}

}  // namespace tavrinel
