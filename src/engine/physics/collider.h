#pragma once

#include <vector>

#include "engine/scene/object.h"

class b2Fixture;

namespace tavrinel {

class RigidBody;

/// A shape that touches others, on its object's physics layer. It belongs to the nearest rigid body
/// on or above its object; without one it is static, though it follows its object. Its measures
/// are in world units: it moves and turns with its object but is never scaled.
class Collider : public Component {
 public:
  /// A trigger notices what enters it and stops nothing.
  bool trigger() const { return trigger_; }
  Collider& SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  Collider& SetOffset(Vec2 offset);
  /// 0.4 unless set; a contact has none when either side has none.
  Collider& SetFriction(float friction);
  /// The share of the speed that a bounce keeps, 0 unless set; a contact takes the greater.
  Collider& SetBounciness(float bounciness);

  /// Its outline about its offset: the corners of a polygon, or else the radius of a circle.
  const std::vector<Vec2>& corners() const { return corners_; }
  float radius() const { return radius_; }

  /// The body that it belongs to, if any.
  RigidBody* body() const;

 protected:
  /// Has the shape made anew before the next step or query.
  void Changed();

  float radius_ = 0;
  std::vector<Vec2> corners_;  // none for a circle

 private:
  friend class World;

  void OnEnable() override { Changed(); }
  void OnDisable() override;
  void OnObjectChanged() override { Changed(); }

  Vec2 offset_{0, 0};
  float friction_ = 0.4f;
  float bounciness_ = 0;
  bool trigger_ = false;

  b2Fixture* fixture_ = nullptr;
  RigidBody* owner_ = nullptr;
  bool changed_ = false;
  // Where its object was last seen: from its body, or in the world if it has none.
  Vec2 known_position_{0, 0};
  float known_rotation_ = 0;
};

class CircleCollider : public Collider {
 public:
  /// By default as large as a bubble.
  explicit CircleCollider(float radius = 36) { radius_ = radius; }

  CircleCollider& SetRadius(float radius);
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) { SetSize(size); }

  Vec2 size() const { return corners_.front() * 2.0f; }
  BoxCollider& SetSize(Vec2 size);
};

class PolygonCollider : public Collider {
 public:
  /// A convex outline of three to eight corners.
  explicit PolygonCollider(std::vector<Vec2> corners) { corners_ = std::move(corners); }
};

}  // namespace tavrinel
