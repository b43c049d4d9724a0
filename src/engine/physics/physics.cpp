/*
 * Passes its calls on to the `World` that it owns, which keeps Box2D out of the public header.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world.h"

namespace tavrinel {

Physics::Physics() : world_(std::make_unique<World>()) {}
// Defined here because `World` is only declared in the header.
Physics::~Physics() = default;

void Physics::SetTouchingLayers(std::initializer_list<std::pair<int, int>> pairs) {
  world_->SetTouchingLayers(pairs);
}

int Physics::OverlapCircle(Vec2 centre, float radius, std::span<Collider*> found) {
  return world_->OverlapCircle(centre, radius, found);
}

void Physics::Step() { world_->Step(); }

}  // namespace tavrinel
