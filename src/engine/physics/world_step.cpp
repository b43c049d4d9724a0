/*
 * Runs one fixed physics step and answers overlap queries. `Step` syncs Box2D with the components,
 * lets it move the simulated bodies, then traces the swept ones by hand against the places where
 * that left everything. Both ways only queue their contacts in `touches_`; the handlers are called
 * after all bodies have moved. `near_` and `begun_` are scratch lists, refilled on each use.
 */
#include "engine/core/clock.h"
#include "engine/physics/world.h"

namespace tavrinel {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Units between the places at which a swept body is tried.
constexpr float kSweepStride = 5;
/// The least cosine between two steps of one straight course.
constexpr float kSameCourse = 0.999f;

/// Where a fixture's surface meets a circle; the normal points from the fixture to the circle.
struct Meeting {
  Vec2 point;
  Vec2 normal;
};

// Works in metres, with the fixture as Box2D's first shape, which makes the normal point away from
// it. A shape that is no circle is read as a polygon.
std::optional<Meeting> MeetCircle(const b2Fixture& fixture, Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_radius = radius / kUnitsPerMetre;
  const b2Transform circle_place(ToMetres(centre), b2Rot(0));
  const b2Transform& place = fixture.GetBody()->GetTransform();
  const b2Shape* shape = fixture.GetShape();

  b2Manifold manifold;
  if (shape->GetType() == b2Shape::e_circle) {
    b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(shape), place, &circle,
                     circle_place);
  } else {
    b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(shape), place, &circle,
                              circle_place);
  }
  if (manifold.pointCount == 0) return std::nullopt;
  b2WorldManifold meeting;
  meeting.Initialize(&manifold, place, shape->m_radius, circle_place, circle.m_radius);
  return Meeting{ToUnits(meeting.points[0]), {meeting.normal.x, meeting.normal.y}};
}

// The fixture must be a circle: the `m_radius` of a polygon is only the thickness of its skin.
float RadiusOf(const b2Fixture& circle) { return circle.GetShape()->m_radius * kUnitsPerMetre; }

}  // namespace

int World::OverlapCircle(Vec2 centre, float radius, std::span<Collider*> found) {
  Sync();
  GatherNear(centre, centre, radius);
  std::size_t count = 0;
  for (b2Fixture* fixture : near_) {
    // `near_` goes by bounding boxes alone, hence the exact test. Once `found` is full, further
    // hits are neither stored nor counted.
    if (count < found.size() && MeetCircle(*fixture, centre, radius)) {
      found[count++] = &ColliderOf(*fixture);
    }
  }
  return static_cast<int>(count);
}

void World::Step() {
  // Static colliders alone can touch nothing, so they need not even be followed.
  if (std::ranges::all_of(bodies_, &RigidBody::kinematic) && reshaped_.empty()) return;
  Sync();
  Simulate();
  for (RigidBody* body : bodies_) {
    if (body->swept_ && !body->kinematic_) Sweep(*body);
  }

  for (const Touch& touch : touches_) {
    // An earlier contact of this step may have taken one of the two out of play.
    if (!touch.a->running() || !touch.b->running()) continue;
    // `normal` runs from `a` to `b`, but each side is told the direction from the other to itself,
    // so `a` gets it reversed.
    Raise(touch, *touch.a, *touch.b, -touch.normal);
    Raise(touch, *touch.b, *touch.a, touch.normal);
  }
  touches_.clear();
}

void World::Simulate() {
  const auto moving = [](const RigidBody* body) {
    return body->simulated() && body->body_->IsAwake();
  };
  if (std::ranges::none_of(bodies_, moving)) return;

  begun_.clear();
  world_.Step(kFixedStep, kVelocityIterations, kPositionIterations);
  // Sorted for the search below, which keeps a contact begun in this step from being noted as a
  // stay on top of its enter.
  std::ranges::sort(begun_);
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching() && !std::ranges::binary_search(begun_, contact)) Note(*contact, true);
  }
  // Parents come first; otherwise writing a parent would carry along a child that has already been
  // placed.
  for (RigidBody* body : bodies_) {
    if (body->simulated()) WriteBack(*body);
  }
}

void World::WriteBack(RigidBody& body) {
  const b2Body& solid = *body.body_;
  body.velocity_ = ToUnits(solid.GetLinearVelocity());
  // Box2D zeroes the velocity of a body that falls asleep, so the velocity must be read before
  // this return.
  if (!solid.IsAwake()) return;
  Object& object = body.object();
  // A body held in place keeps its exact position, which a round trip through metres would not.
  if (solid.GetPosition() != ToMetres(object.position())) {
    object.SetPosition(ToUnits(solid.GetPosition()));
  }
  if (solid.GetAngle() != object.rotation() * kDegreesToRadians) {
    object.SetRotation(solid.GetAngle() * kRadiansToDegrees);
  }
  body.known_position_ = object.position();
  body.known_rotation_ = object.rotation();
}

void World::Sweep(RigidBody& body) {
  Object& object = body.object();
  const Vec2 end = object.position();
  // The stored start is local and goes through the parent's present place: if only the parent has
  // moved by 50, start and end are equal.
  const Vec2 start =
      object.parent()->world().Point(body.sweep_start_.value_or(object.local_position()));
  body.sweep_start_ = object.local_position();
  b2Fixture* own = body.body_->GetFixtureList();
  if (!own) return;

  GatherNear(start, end, RadiusOf(*own));
  std::erase_if(near_, [&](b2Fixture* other) {
    return other->GetBody() == body.body_ || !ShouldCollide(own, other);
  });
  // A side wall can send it back into a surface that it has not got clear of yet.
  const Vec2 heading = end == start ? body.heading_ : glm::normalize(end - start);
  // 0.999 is the cosine of about 2.6 degrees. The stored heading is zero at first, so the first
  // move counts as a turn.
  const bool turned = glm::dot(heading, std::exchange(body.heading_, heading)) < kSameCourse;
  // A turn forgets solid surfaces, so that they can be hit again, but keeps triggers, which would
  // otherwise be entered twice.
  std::erase_if(body.touching_, [&](const Collider* collider) {
    return !collider || !collider->fixture_ || (turned && end != start && !collider->trigger_) ||
           !MeetCircle(*collider->fixture_, start, RadiusOf(*own));
  });
  // Done before the strides, so that a collider first met in this step raises its enter alone.
  for (Collider* collider : body.touching_) {
    touches_.push_back(
        {collider, ColliderOf(*own),
         collider->trigger_ ? &Component::OnTriggerStay : &Component::OnCollisionStay});
  }

  // 12 units make 3 strides of 4; no distance still makes one, by which triggers are noticed at
  // rest.
  const int strides =
      std::max(1, static_cast<int>(std::ceil(glm::distance(start, end) / kSweepStride)));
  for (int i = 1; i <= strides; ++i) {
    const Vec2 place = glm::mix(start, end, static_cast<float>(i) / static_cast<float>(strides));
    for (b2Fixture* other : near_) {
      if (!Meet(body, *own, *other, place, end - start)) continue;
      body.sweep_start_ = object.SetPosition(place).local_position();
      return;
    }
  }
}

/// Notes a new contact of a swept body at `place`, if there is one, and tells whether it stops it.
bool World::Meet(RigidBody& body, b2Fixture& own, b2Fixture& other, Vec2 place, Vec2 way) {
  Collider& collider = ColliderOf(other);
  if (std::ranges::find(body.touching_, &collider, &Ref<Collider>::get) != body.touching_.end()) {
    return false;
  }
  const std::optional<Meeting> meeting = MeetCircle(other, place, RadiusOf(own));
  // The normal points out of the surface, so running into it gives a negative product: for normal
  // (0, 1), the way (3, -4) gives -4 and stops, while (3, 4) gives 4 and passes. At rest it is 0
  // and no solid surface counts.
  if (!meeting || (!collider.trigger_ && glm::dot(way, meeting->normal) >= 0)) return false;
  body.touching_.emplace_back(collider);
  touches_.push_back({collider, ColliderOf(own),
                      collider.trigger_ ? &Component::OnTriggerEnter : &Component::OnCollisionEnter,
                      meeting->point, meeting->normal});
  return !collider.trigger_;
}

/// Lists in `near_` the fixtures that a circle may touch on its way between two places.
void World::GatherNear(Vec2 from, Vec2 to, float radius) {
  struct Gatherer : b2QueryCallback {
    explicit Gatherer(std::vector<b2Fixture*>& list) : found(list) {}
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(fixture);
      return true;
    }
    std::vector<b2Fixture*>& found;
  } gatherer(near_);
  near_.clear();
  // From (0, 0) to (10, -5) with radius 2, the box spans (-2, -7) to (12, 2). It is wider than the
  // path, so callers must still test each fixture.
  world_.QueryAABB(&gatherer,
                   {ToMetres(glm::min(from, to) - radius), ToMetres(glm::max(from, to) + radius)});
}

void World::Note(b2Contact& contact, bool lasting) {
  Touch touch{ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB())};
  if (touch.a->trigger_ || touch.b->trigger_) {
    touch.handler = lasting ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
  } else {
    touch.handler = lasting ? &Component::OnCollisionStay : &Component::OnCollisionEnter;
    b2WorldManifold meeting;
    contact.GetWorldManifold(&meeting);
    touch.point = ToUnits(meeting.points[0]);
    touch.normal = {meeting.normal.x, meeting.normal.y};
  }
  touches_.push_back(touch);
}

void World::Raise(const Touch& touch, Collider& self, Collider& other, Vec2 normal) {
  const auto holder_of = [](const Collider& collider) -> Object& {
    // A handler called earlier may have cost the collider its fixture; its body is then looked up
    // through the parents.
    const RigidBody* body = collider.fixture_ ? collider.owner_ : collider.body();
    return body ? body->object() : collider.object();
  };
  const Contact contact{holder_of(other), other, touch.point, normal};
  const auto tell = [&](const Object& object) {
    // By index: a handler may add a component.
    for (std::size_t i = 0; i < object.components().size(); ++i) {  // NOLINT(*-loop-convert)
      Component& component = *object.components()[i];
      if (component.running()) (component.*touch.handler)(contact);
    }
  };
  const Object& holder = holder_of(self);
  tell(self.object());
  if (&holder != &self.object()) tell(holder);
}

// `Sweep` asks this too. The row of one layer is shifted by the other: layers 2 and 5 read bit 5
// of entry 2. `at` throws for a layer outside 0 to 31.
bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return (touching_layers_.at(ColliderOf(*a).object().layer()) >> ColliderOf(*b).object().layer() &
          1) != 0;
}

// Box2D calls this in the middle of its step, while its world is locked, so the contact is only
// noted.
void World::BeginContact(b2Contact* contact) {
  begun_.push_back(contact);
  Note(*contact, false);
}

}  // namespace tavrinel
