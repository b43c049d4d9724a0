/*
 * Brings a Box2D world in line with the game's bodies, colliders and joints. What the game takes
 * off goes at once, while colliders and joints to be made wait in lists and flags until `Sync`.
 * That works in a fixed order: moved objects first, since a shifted collider queues itself for
 * remaking, then the queued colliders, then the bodies, whose mass must be set after their
 * fixtures change, and joints last, since they read where the bodies are. Fixtures and joints
 * carry a pointer to their game counterpart, by which teardown finds its way back.
 */
#include "engine/physics/world.h"

namespace tavrinel {
namespace {

/// Every body resists turning as if its mass lay this many metres from its origin.
constexpr float kRadiusOfGyration = 0.2f;

/// How far, in units or degrees, a collider may seem to shift on its body before it is made anew.
constexpr float kShiftTolerance = 0.1f;

/// Puts a body where the game has moved it. Sleeping neighbours would not notice by themselves.
void Place(b2Body& body, Vec2 position, float degrees) {
  body.SetTransform(ToMetres(position), degrees * kDegreesToRadians);
  body.SetAwake(true);
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
  for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

struct Pose {
  Vec2 position;
  float rotation;
};

/// Where `object` is as seen from `holder`, or in the world if there is none.
Pose PoseOn(const Object& object, const RigidBody* holder) {
  if (!holder) return {object.position(), object.rotation()};
  const Vec2 away = object.position() - holder->object().position();
  // Cosine and sine of the holder's turn; the dot and cross products below turn `away` back by it.
  // With the holder at the origin and turned 90 degrees, an object at (0, 5) comes out at (5, 0).
  const Vec2 facing = Direction(holder->object().rotation());
  return {{glm::dot(away, facing), away.y * facing.x - away.x * facing.y},
          object.rotation() - holder->object().rotation()};
}

int DepthOf(const Object& object) { return object.parent() ? DepthOf(*object.parent()) + 1 : 0; }

Joint& JointOf(b2Joint& joint) {
  return *reinterpret_cast<Joint*>(joint.GetUserData().pointer);  // NOLINT(*-int-to-ptr)
}

}  // namespace

World::World() : world_(ToMetres({0, -kGravity})) {
  const b2BodyDef ground;
  ground_ = world_.CreateBody(&ground);
  // All bits set: each layer is paired with each other one until `SetTouchingLayers` replaces the
  // table.
  touching_layers_.fill(~0u);
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
}

Collider& World::ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(*-int-to-ptr)
}

void World::Enter(RigidBody& body) {
  b2BodyDef definition;
  body.known_position_ = body.object().position();
  body.known_rotation_ = body.object().rotation();
  definition.position = ToMetres(body.known_position_);
  definition.angle = body.known_rotation_ * kDegreesToRadians;
  body.body_ = world_.CreateBody(&definition);
  bodies_.push_back(&body);
  bodies_unsorted_ = joints_loose_ = true;
  // Colliders on or beneath the object may have hung from another body or stood on their own, so
  // they have to find their owner again.
  ReshapeAllUnder(body.object());
}

// Each call takes the head off its Box2D list, which is what ends these loops. They come before
// `DestroyBody`, which would free joints and fixtures itself and leave `joint_` and `fixture_`
// dangling.
void World::Leave(RigidBody& body) {
  while (b2JointEdge* edge = body.body_->GetJointList()) Unhook(JointOf(*edge->joint));
  while (b2Fixture* fixture = body.body_->GetFixtureList()) Reshape(ColliderOf(*fixture));
  world_.DestroyBody(std::exchange(body.body_, nullptr));
  std::erase(bodies_, &body);
  if (std::exchange(body.interpolating_, false)) body.object().SetInterpolated(false);
}

void World::Reshape(Collider& collider) {
  Detach(collider);
  // The flag keeps a collider that changes several times between syncs in the list just once.
  if (!std::exchange(collider.changed_, true)) reshaped_.emplace_back(collider);
}

void World::ReshapeAllUnder(const Object& object) {
  for (const auto& component : object.components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Changed();
  }
  for (const auto& child : object.children()) ReshapeAllUnder(*child);
}

void World::Detach(Collider& collider) {
  b2Fixture* fixture = std::exchange(collider.fixture_, nullptr);
  if (!fixture) return;
  RigidBody* owner = std::exchange(collider.owner_, nullptr);
  // The same test as at the end of `Attach`, so that exactly the colliders listed there are taken
  // off here.
  if (!owner || &owner->object() != &collider.object()) std::erase(followers_, &collider);
  if (owner) {
    owner->body_->DestroyFixture(fixture);
    owner->Changed();  // that has wiped its mass
  } else {
    // Without an owner, the Box2D body was made for this one collider and goes with it.
    world_.DestroyBody(fixture->GetBody());
  }
}

void World::Enter(Joint& joint) {
  joints_.push_back(&joint);
  joints_loose_ = true;
}

void World::Leave(Joint& joint) {
  Unhook(joint);
  std::erase(joints_, &joint);
}

void World::Unhook(Joint& joint) {
  if (joint.joint_) world_.DestroyJoint(std::exchange(joint.joint_, nullptr));
  // Lets the next `Sync` try this joint again, if it is still listed by then.
  joints_loose_ = true;
}

void World::SetTouchingLayers(std::initializer_list<std::pair<int, int>> pairs) {
  touching_layers_.fill(0);
  for (const auto& [a, b] : pairs) {
    // Both directions are set, so the order within a pair does not matter: {1, 3} sets bit 3 in
    // entry 1 and bit 1 in entry 3.
    touching_layers_.at(a) |= 1u << b;
    touching_layers_.at(b) |= 1u << a;
  }
}

void World::Sync() {
  for (RigidBody* body : bodies_) Follow(*body);
  // Backward, since one that has shifted on its body leaves the list.
  for (std::size_t i = followers_.size(); i-- > 0;) Follow(*followers_[i]);

  for (Collider* collider : reshaped_) {
    if (!collider) continue;
    // Cleared before attaching, so that a later change can queue the collider again.
    collider->changed_ = false;
    if (collider->running()) Attach(*collider);
  }
  reshaped_.clear();

  // After the colliders, since attaching or detaching one marks its owner as changed.
  for (RigidBody* body : bodies_) {
    if (std::exchange(body->changed_, false)) Configure(*body);
  }
  if (std::exchange(bodies_unsorted_, false)) {
    // Puts parents before the bodies nested beneath them, and keeps the present order at equal
    // depth.
    std::ranges::stable_sort(bodies_, {}, &RigidBody::depth_);
  }
  if (std::exchange(joints_loose_, false)) {
    for (Joint* joint : joints_) Hook(*joint);
  }
}

void World::Follow(RigidBody& body) {
  const auto [position, rotation] = PoseOn(body.object(), nullptr);
  const bool moved = position != body.known_position_;
  if (!moved && rotation == body.known_rotation_) return;
  body.known_position_ = position;
  body.known_rotation_ = rotation;
  Place(*body.body_, position, rotation);
  // Steps to the next edge before unhooking, which frees the present one.
  for (b2JointEdge* edge = body.body_->GetJointList(); moved && edge;) {
    Joint& joint = JointOf(*std::exchange(edge, edge->next)->joint);
    // Such a pin was placed where the body stood when it was hooked, so it is made again at the
    // new place later in the same `Sync`. A mere turn leaves it alone.
    if (joint.pinned_ && !joint.connected_anchor_) Unhook(joint);
  }
}

void World::Follow(Collider& collider) {
  const auto [position, rotation] = PoseOn(collider.object(), collider.owner_);
  if (collider.owner_) {
    // The known place is not updated here, so small shifts add up: three of 0.04 units the same
    // way make 0.12 and remake the fixture. Movement shared with the owner does not count.
    if (glm::distance(position, collider.known_position_) > kShiftTolerance ||
        std::abs(rotation - collider.known_rotation_) > kShiftTolerance) {
      Reshape(collider);
    }
  } else if (position != collider.known_position_ || rotation != collider.known_rotation_) {
    collider.known_position_ = position;
    collider.known_rotation_ = rotation;
    Place(*collider.fixture_->GetBody(), position, rotation);
  }
}

void World::Configure(RigidBody& body) {
  const int depth = DepthOf(body.object());
  // `|=` keeps a request already made by `Enter` or for an earlier body.
  bodies_unsorted_ |= std::exchange(body.depth_, depth) != depth;

  b2Body& solid = *body.body_;
  solid.SetType(body.simulated() ? b2_dynamicBody : b2_kinematicBody);
  if (body.interpolating_ != body.simulated()) {
    body.interpolating_ = body.simulated();
    body.object().SetInterpolated(body.simulated());
  }
  // A body that is not simulated is held still, and its `force_` is left unspent.
  if (!body.simulated()) {
    solid.SetLinearVelocity(b2Vec2_zero);
    solid.SetAngularVelocity(0);
    return;
  }
  solid.SetFixedRotation(body.frozen_rotation_);
  // `SetType` and `SetFixedRotation` may work the mass out anew from the fixtures, which have no
  // density, so this must follow them. A mass of 2 gives an inertia of 2 * 0.2 * 0.2 = 0.08.
  const b2MassData mass{body.mass_, b2Vec2_zero,
                        body.mass_ * kRadiusOfGyration * kRadiusOfGyration};
  solid.SetMassData(&mass);
  solid.SetGravityScale(body.gravity_scale_);
  solid.SetLinearDamping(body.drag_);
  solid.SetAngularDamping(body.drag_);
  solid.SetAwake(true);
  solid.SetLinearVelocity(ToMetres(body.velocity_));
  // Emptied as it is applied, so that the next `Configure` does not push again.
  solid.ApplyForceToCenter(ToMetres(std::exchange(body.force_, {0, 0})), true);
}

void World::Attach(Collider& collider) {
  RigidBody* owner = collider.body();
  const auto [position, rotation] = PoseOn(collider.object(), owner);
  const b2Transform pose(ToMetres(position), b2Rot(rotation * kDegreesToRadians));
  // Maps a point of the collider into the frame of the Box2D body that carries it. A fixed body of
  // its own already stands at `pose`, so applying it here as well would count it twice.
  const auto on_body = [&](Vec2 point) {
    const b2Vec2 local = ToMetres(point + collider.offset_);
    return owner ? b2Mul(pose, local) : local;
  };

  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef definition;
  if (collider.corners_.empty()) {
    circle.m_p = on_body({0, 0});
    circle.m_radius = collider.radius_ / kUnitsPerMetre;
    definition.shape = &circle;
  } else {
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    int count = 0;
    // `at` throws if there are more corners than a Box2D polygon can hold.
    for (const Vec2& corner : collider.corners_) corners.at(count++) = on_body(corner);
    polygon.Set(corners.data(), count);
    definition.shape = &polygon;
  }
  definition.friction = collider.friction_;
  definition.restitution = collider.bounciness_;
  definition.isSensor = collider.trigger_;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);

  // A `b2BodyDef` is static by default, which suits a collider without an owner.
  b2BodyDef fixed;
  fixed.position = pose.p;
  fixed.angle = rotation * kDegreesToRadians;
  // Box2D copies the shape, so the local one may go out of scope.
  collider.fixture_ =
      (owner ? owner->body_ : world_.CreateBody(&fixed))->CreateFixture(&definition);
  collider.owner_ = owner;
  collider.known_position_ = position;
  collider.known_rotation_ = rotation;
  if (owner) owner->Changed();
  // A collider on the body's own object cannot shift against it and needs no following.
  if (!owner || &owner->object() != &collider.object()) followers_.push_back(&collider);
}

// Passes over a joint that is already made, and one whose two bodies are not both there; the
// latter waits until `joints_loose_` is next set.
void World::Hook(Joint& joint) {
  if (joint.joint_) return;
  const auto* own = joint.object().Get<RigidBody>();
  b2Body* held = own ? own->body_ : nullptr;
  b2Body* holder = joint.pinned_ ? ground_ : joint.connected_ ? joint.connected_->body_ : nullptr;
  if (!held || !holder || held == holder) return;

  const b2Vec2 anchor = ToMetres(joint.anchor_);
  // Without a given far anchor, the far end is put where the near one is now, so the two start
  // together. `ground_` lies at the world origin, so for a pin this is a world point.
  const b2Vec2 far_anchor = joint.connected_anchor_
                                ? ToMetres(*joint.connected_anchor_)
                                : holder->GetLocalPoint(held->GetWorldPoint(anchor));
  const auto create = [&](b2JointDef& definition) {
    definition.bodyA = holder;
    definition.bodyB = held;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&joint);
    return joint.joint_ = world_.CreateJoint(&definition);
  };

  switch (joint.kind_) {
    case Joint::Kind::kHinge: {
      b2RevoluteJointDef hinge;
      hinge.localAnchorA = far_anchor;
      hinge.localAnchorB = anchor;
      create(hinge);
      break;
    }
    case Joint::Kind::kMaxLength: {
      b2DistanceJointDef tether;
      tether.localAnchorA = far_anchor;
      tether.localAnchorB = anchor;
      // `minLength` and the stiffness stay 0, so the ends may come together freely but not part
      // further than this.
      tether.length = tether.maxLength = joint.length_ / kUnitsPerMetre;
      create(tether);
      break;
    }
    case Joint::Kind::kSpring: {
      // Unlike a distance joint of no length, this one lets the body swing through its rest point.
      b2MouseJointDef spring;
      const float rate = 2 * b2_pi * joint.frequency_;
      // The usual formulas for a damped spring: a mass of 1 at 2 hertz has a rate of about 12.57
      // and a stiffness of about 158.
      spring.stiffness = own->mass_ * rate * rate;
      spring.damping = 2 * own->mass_ * joint.damping_ratio_ * rate;
      // The default is 0, which would leave the spring without any pull.
      spring.maxForce = b2_maxFloat;
      // A mouse joint takes hold of the body wherever its target is at creation, so it is made at
      // the body's own anchor and only then aimed at the holder's.
      spring.target = held->GetWorldPoint(anchor);
      static_cast<b2MouseJoint*>(create(spring))->SetTarget(holder->GetWorldPoint(far_anchor));
      break;
    }
  }
  // Box2D does not wake sleeping bodies for a new joint.
  held->SetAwake(true);
  holder->SetAwake(true);
}

}  // namespace tavrinel
