#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"

class b2Joint;

namespace tavrinel {

/// Ties the rigid body of its object to another. Until it is connected to one, it ties it to the
/// place where it is, and moving the object by hand moves that place too. It holds nothing while
/// either body is missing.
class Joint : public Component {
 public:
  Joint& Connect(RigidBody& body);
  /// The point of its own object that is held; the origin unless set.
  Joint& SetAnchor(Vec2 local_point);
  /// The point of the connected body (or, without one, of the world) that holds it. Unless set, it
  /// is the one under the anchor when the joint first acts.
  Joint& SetConnectedAnchor(Vec2 point);

 protected:
  enum class Kind { kHinge, kSpring, kMaxLength };

  explicit Joint(Kind kind) : kind_(kind) {}

  float length_ = 0;
  float frequency_ = 0;
  float damping_ratio_ = 0;

 private:
  friend class World;

  void OnEnable() override;
  void OnDisable() override;

  Joint& Changed();

  Kind kind_;
  Ref<RigidBody> connected_;
  bool pinned_ = true;  // to the world
  Vec2 anchor_{0, 0};
  std::optional<Vec2> connected_anchor_;
  b2Joint* joint_ = nullptr;
};

/// Keeps the two anchors together and lets the bodies turn.
class HingeJoint : public Joint {
 public:
  HingeJoint() : Joint(Kind::kHinge) {}
};

/// Pulls its anchor to a point of the world, swinging `frequency` times a second; a damping ratio
/// of 1 just stops it from overshooting.
class SpringJoint : public Joint {
 public:
  SpringJoint(Vec2 rest_point, float frequency, float damping_ratio) : Joint(Kind::kSpring) {
    frequency_ = frequency;
    damping_ratio_ = damping_ratio;
    SetConnectedAnchor(rest_point);
  }
};

/// Keeps the two anchors no further than `length` apart.
class MaxLengthJoint : public Joint {
 public:
  explicit MaxLengthJoint(float length) : Joint(Kind::kMaxLength) { length_ = length; }
};

}  // namespace tavrinel
