/*
 * Stores what the game asks of a body and flags it as changed, so that the world can bring its
 * Box2D body in line later; the setters touch no Box2D object themselves.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/world.h"

namespace tavrinel {

RigidBody& RigidBody::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (kinematic) velocity_ = force_ = {0, 0};
  // Moves made while it was kinematic are not swept afterwards: shifted from 0 to 500 meanwhile,
  // it goes on from 500.
  sweep_start_ = object().local_position();
  return Changed();
}

RigidBody& RigidBody::SetMass(float mass) {
  // A negative mass counts as 1 too.
  mass_ = mass > 0 ? mass : 1;
  return Changed();
}

RigidBody& RigidBody::SetGravityScale(float gravity_scale) {
  gravity_scale_ = gravity_scale;
  return Changed();
}

RigidBody& RigidBody::SetFreezeRotation(bool frozen) {
  frozen_rotation_ = frozen;
  return Changed();
}

RigidBody& RigidBody::SetDrag(float drag) {
  drag_ = drag;
  return Changed();
}

RigidBody& RigidBody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  return Changed();
}

RigidBody& RigidBody::AddForce(Vec2 force) {
  // Several pushes before a step add up.
  force_ += force;
  return Changed();
}

RigidBody& RigidBody::SetSwept(bool swept) {
  swept_ = swept;
  sweep_start_ = object().local_position();
  touching_.clear();
  return Changed();
}

void RigidBody::OnEnable() { physics().world().Enter(Changed()); }

void RigidBody::OnDisable() { physics().world().Leave(*this); }

void RigidBody::OnObjectChanged() {
  // Without a stored start, `Sweep` begins at the present place.
  sweep_start_.reset();  // it has been put somewhere, not flown there
  touching_.clear();
  Changed();
}

RigidBody& RigidBody::Changed() {
  changed_ = true;
  return *this;
}

}  // namespace tavrinel
