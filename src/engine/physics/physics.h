#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace tavrinel {

class World;

/// In units a second squared, at a gravity scale of 1.
inline constexpr float kGravity = 9.81f;

/// A touch between two colliders, as one side sees it. It is raised after the step on the
/// components of the collider's object and of its body's object.
struct Contact {
  /// The object of the other side's rigid body or, if it has none, of its collider.
  Object& other;
  /// The other side's collider, which may be on a child of `other`.
  Collider& collider;
  /// Where the surfaces meet, and the unit vector from the other side to this one. A trigger has
  /// neither.
  Vec2 point;
  Vec2 normal;
};

/// Moves the rigid bodies and raises their contacts.
class Physics {
 public:
  Physics();
  ~Physics();

  /// From now on only these pairs of layers (0 to 31) touch; at first all do.
  void SetTouchingLayers(std::initializer_list<std::pair<int, int>> pairs);

  /// Fills `found` with colliders of any layer that overlap a circle, and tells how many it wrote.
  int OverlapCircle(Vec2 centre, float radius, std::span<Collider*> found);

  /// One fixed step.
  void Step();

  /// For the physics' own components.
  World& world() { return *world_; }

 private:
  std::unique_ptr<World> world_;
};

Physics& physics();

}  // namespace tavrinel
