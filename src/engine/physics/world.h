#pragma once

// Private to engine/physics: the one header that knows Box2D.

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/physics/physics.h"

namespace tavrinel {

inline constexpr float kUnitsPerMetre = 100;

inline b2Vec2 ToMetres(Vec2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }
inline Vec2 ToUnits(b2Vec2 v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }

/// Keeps a Box2D world in line with the components. These only note what has changed; `Sync` acts
/// on it, so the order in which a body, its colliders and its joints come and go does not matter.
class World : private b2ContactFilter, private b2ContactListener {
 public:
  World();

  void Enter(RigidBody& body);
  void Leave(RigidBody& body);
  void Reshape(Collider& collider);
  void Detach(Collider& collider);
  void Enter(Joint& joint);
  void Leave(Joint& joint);
  void Unhook(Joint& joint);

  void SetTouchingLayers(std::initializer_list<std::pair<int, int>> pairs);
  int OverlapCircle(Vec2 centre, float radius, std::span<Collider*> found);
  void Step();

 private:
  using Handler = void (Component::*)(const Contact&);

  /// A contact that waits for the end of the step; the normal points from `a` to `b`.
  struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    Handler handler;
    Vec2 point;
    Vec2 normal;
  };

  static Collider& ColliderOf(b2Fixture& fixture);

  // From the components to Box2D (world_sync.cpp).
  void Sync();
  void ReshapeAllUnder(const Object& object);
  void Follow(RigidBody& body);
  void Follow(Collider& collider);
  void Configure(RigidBody& body);
  void Attach(Collider& collider);
  void Hook(Joint& joint);

  // The step and its contacts (world_step.cpp).
  void Simulate();
  void WriteBack(RigidBody& body);
  void Sweep(RigidBody& body);
  bool Meet(RigidBody& body, b2Fixture& own, b2Fixture& other, Vec2 place, Vec2 way);
  void GatherNear(Vec2 from, Vec2 to, float radius);
  void Note(b2Contact& contact, bool lasting);
  static void Raise(const Touch& touch, Collider& self, Collider& other, Vec2 normal);
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;

  b2World world_;
  b2Body* ground_;
  std::array<std::uint32_t, 32> touching_layers_{};

  std::vector<RigidBody*> bodies_;    // parents before their descendants
  std::vector<Collider*> followers_;  // static, or on a descendant of their body's object
  std::vector<Ref<Collider>> reshaped_;
  std::vector<Joint*> joints_;
  bool bodies_unsorted_ = false;
  bool joints_loose_ = false;

  std::vector<b2Fixture*> near_;
  std::vector<b2Contact*> begun_;
  std::vector<Touch> touches_;
};

}  // namespace tavrinel
