#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

class b2Body;

namespace tavrinel {

class Collider;

/// Lets the physics move its object, with the colliders on it and on its descendants. It follows
/// its parent and any move made by hand, and keeps its velocity through both.
class RigidBody : public Component {
 public:
  /// A kinematic body is moved by nothing but the game.
  bool kinematic() const { return kinematic_; }
  RigidBody& SetKinematic(bool kinematic);
  /// 1 unless set; a mass of 0 counts as 1.
  float mass() const { return mass_; }
  RigidBody& SetMass(float mass);
  /// It falls with `kGravity` times this; 1 unless set.
  float gravity_scale() const { return gravity_scale_; }
  RigidBody& SetGravityScale(float gravity_scale);
  RigidBody& SetFreezeRotation(bool frozen);
  /// The share of its speed that it loses in a second, roughly.
  RigidBody& SetDrag(float drag);

  /// In units a second.
  Vec2 velocity() const { return velocity_; }
  RigidBody& SetVelocity(Vec2 velocity);
  /// Pushes it during the next fixed step.
  RigidBody& AddForce(Vec2 force);

  /// A swept body is moved by hand only. Each fixed step traces its circle collider from where it
  /// was (at first: where it is now); on running into a surface it is put back there and the
  /// contact is raised, and that collider is ignored until the two have parted or it changes
  /// course. Triggers notice it at rest too. Making it kinematic suspends all this.
  bool swept() const { return swept_; }
  RigidBody& SetSwept(bool swept);

 private:
  friend class World;

  void OnEnable() override;
  void OnDisable() override;
  void OnObjectChanged() override;

  RigidBody& Changed();
  bool simulated() const { return !kinematic_ && !swept_; }

  float mass_ = 1;
  float gravity_scale_ = 1;
  float drag_ = 0;
  Vec2 velocity_{0, 0};
  Vec2 force_{0, 0};
  bool kinematic_ = false;
  bool frozen_rotation_ = false;
  bool swept_ = false;

  b2Body* body_ = nullptr;
  bool changed_ = true;
  bool interpolating_ = false;
  int depth_ = 0;
  Vec2 known_position_{0, 0};
  float known_rotation_ = 0;
  std::optional<Vec2> sweep_start_;  // local, so that riding with the parent is no move
  Vec2 heading_{0, 0};
  std::vector<Ref<Collider>> touching_;  // by the sweep
};

}  // namespace tavrinel
