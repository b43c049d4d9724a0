/*
 * Drops, pushes, joins and sweeps bodies in a small world and checks where they end up and which
 * contacts are reported. Everything hangs under one board object, so that moving the board moves
 * the whole world. A witness component on a body or collider records the calls it gets. Physics
 * advances in fixed steps of 0.02 seconds, either through the robot's frames or by a direct call
 * of Step. The last test compares two runs of random changes.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"

namespace tavrinel {
namespace {

// The counts add up, while the other details are those of the latest collision only.
struct Witness : Component {
  void OnCollisionEnter(const Contact& contact) override {
    ++collisions;
    other = contact.other;
    point = contact.point;
    normal = contact.normal;
  }
  void OnCollisionStay(const Contact& /*contact*/) override { ++stays; }
  void OnTriggerEnter(const Contact& /*contact*/) override { ++triggers; }

  int collisions = 0, stays = 0, triggers = 0;
  Ref<Object> other;
  Vec2 point, normal;
};

class PhysicsTest : public testing::Test {
 protected:
  Object& Floor(float y) {
    // The box is 20 thick and centred 10 below, which puts its upper face at y.
    Object& floor = board_.AddChild("floor", {0, y - 10});
    floor.Add<BoxCollider>(Vec2{2000, 20});
    return floor;
  }
  Object& Ball(Vec2 position) {
    Object& ball = board_.AddChild("ball", position);
    ball.Add<CircleCollider>(30.0f);
    ball.Add<RigidBody>().SetGravityScale(60);
    return ball;
  }

  Engine engine_{{}};
  Object& board_ = scene().root().AddChild("board");
};

TEST_F(PhysicsTest, BodyFallsThroughTriggersAndOtherLayersAndRestsOnWhatItTouches) {
  // Layer 1 touches layer 0 alone, so the shape drops past the floor at 300, which is on layer 2.
  physics().SetTouchingLayers({{1, 0}});
  Floor(300).SetLayer(2);
  Object& zone = Floor(200);
  zone.Get<Collider>()->SetTrigger(true);
  const auto& zone_saw = zone.Add<Witness>();
  const auto& floor_saw = Floor(0).Add<Witness>();

  // The collider is on a child, and comes before the body.
  Object& monster = board_.AddChild("monster", {5, 400});
  monster.AddChild("shape", {0, 10}).SetLayer(1).Add<CircleCollider>(30.0f);
  robot::Run(0.1f);
  monster.Add<RigidBody>().SetGravityScale(60);
  const auto& monster_saw = monster.Add<Witness>();
  robot::Run(3);

  // The circle's centre is 10 above the monster and its radius is 30, so it rests on 0 with the
  // monster at 30 - 10 = 20.
  EXPECT_NEAR(monster.position().y, 20, 1.5f);
  EXPECT_EQ(zone_saw.triggers, 1);
  EXPECT_EQ(floor_saw.collisions, 1);
  EXPECT_GT(floor_saw.stays, 0);
  // The contact names the object that has the body, not the child that has the collider.
  EXPECT_EQ(floor_saw.other, &monster);
  EXPECT_NEAR(monster_saw.normal.y, 1, 1e-3f);
  EXPECT_NEAR(monster_saw.point.x, 5, 0.1f);
}

TEST_F(PhysicsTest, ForceActsForOneStepOnAMassThatSurvivesChangesOfShape) {
  Object& ball = Ball({0, 0});
  auto& body = ball.Get<RigidBody>()->SetGravityScale(0).SetMass(10);
  robot::Run(0.1f);
  ball.Remove<CircleCollider>();
  body.SetFreezeRotation(true).AddForce({50000, 0});
  robot::Run(1);
  // One step gives 50000 / 10 * 0.02 = 100. A force that lasted the whole second would give 5000,
  // and a mass worked out anew without the collider would change the result too.
  EXPECT_NEAR(body.velocity().x, 100, 0.01f);
}

TEST_F(PhysicsTest, SleepingBodyRidesWithItsParentAndFallsWhenItsSupportGoes) {
  Object& floor = Floor(0);
  Object& ball = Ball({0, 40});
  robot::Run(2);
  const Vec2 rest = ball.local_position();
  MoveY(board_, 3000, 2.5f);
  robot::Run(4);
  EXPECT_LT(glm::distance(ball.local_position(), rest), 0.5f);

  floor.Destroy();
  robot::Run(1);
  // A fall of one second from rest is half of 60 * 9.8, which is 294; the tolerance takes up the
  // error of stepping.
  EXPECT_NEAR(ball.local_position().y, rest.y - 294, 15);
}

TEST_F(PhysicsTest, SweptBodyStopsOnceAtEverySurfaceThatItRunsInto) {
  Object& blade = board_.AddChild("blade");
  blade.Add<BoxCollider>(Vec2{400, 2});
  const auto& saw = blade.Add<Witness>();
  for (int shots = 1; shots <= 200; ++shots) {
    // Each move rises by at least 100 * sin 40°, about 64. Ball and blade together measure 62, so
    // without the sweep a shot could jump from one side to the other.
    const Vec2 step = Direction(rng().Between(40, 140)) * 100.0f;
    // The start is one to two moves short of the blade's middle, so three moves are enough to
    // cross it.
    Object& shot = Ball(step * -rng().Between(1, 2));
    shot.Get<RigidBody>()->SetSwept(true);
    for (int i = 0; i < 3 && saw.collisions < shots; ++i) {
      shot.SetPosition(shot.position() + step);
      physics().Step();
    }
    ASSERT_EQ(saw.collisions, shots);
    EXPECT_NEAR(shot.position().y, -29.5f, 2.6f);
    // The shot comes from below, and the normal points from it towards the blade that is told.
    EXPECT_NEAR(saw.normal.y, 1, 1e-3f);

    shot.SetPosition(shot.position() + step);
    physics().Step();
    ASSERT_EQ(saw.collisions, shots) << "met again before they parted";
    shot.Destroy();
  }
}

TEST_F(PhysicsTest, JointsHoldWhileBothBodiesExist) {
  Object& wheel = Ball({300, 200});
  // A hinge with no partner holds the wheel in its place against gravity but leaves it free to
  // turn.
  wheel.Add<HingeJoint>();
  Object& weight = Ball({300, 100});
  weight.Add<MaxLengthJoint>(150.0f).Connect(*wheel.Get<RigidBody>()).SetConnectedAnchor({0, 0});
  Object& pocket = Ball({0, -50});
  pocket.Get<RigidBody>()->SetGravityScale(0);
  pocket.Add<SpringJoint>(Vec2{0, 0}, 4.0f, 0.1f);

  // Starting at -50, the spring has to swing past its anchor at 0 before it settles there.
  EXPECT_TRUE(robot::RunUntil([&] { return pocket.position().y > 5; }, 0.5f));
  RotateTo(wheel, 90, 1);
  robot::Run(3);
  EXPECT_LT(glm::length(pocket.position()), 0.5f);
  EXPECT_LT(glm::distance(wheel.position(), {300, 200}), 0.01f);
  EXPECT_NEAR(wheel.rotation(), 90, 0.1f);
  // The weight hangs at the full length of its joint: 200 - 150 = 50.
  EXPECT_NEAR(weight.position().y, 50, 1);

  // Without the wheel's body the joint lets go, and a second's fall of about 294 takes the weight
  // from 50 to below -200.
  wheel.Remove<RigidBody>();
  robot::Run(1);
  EXPECT_LT(weight.position().y, -200);
}

TEST_F(PhysicsTest, OverlapFindsCollidersWhereTheyAreNow) {
  Object& floor = Floor(0);
  std::array<Collider*, 4> found{};
  EXPECT_EQ(physics().OverlapCircle({0, 100}, 50, found), 0);
  // The circle reaches down to 50. The floor's face rises with the board from 0 to 60, and must be
  // found there though no step has run.
  board_.SetPosition({0, 60});
  ASSERT_EQ(physics().OverlapCircle({0, 100}, 50, found), 1);
  EXPECT_EQ(&found[0]->object(), &floor);
  found[0]->SetEnabled(false);
  EXPECT_EQ(physics().OverlapCircle({0, 100}, 50, found), 0);
}

/// Adds, removes, hides and moves bodies, colliders and joints at random; gives where all ends up.
std::vector<Vec2> Churn() {
  Engine engine({.seed = 7});
  std::vector<Ref<Object>> things(24);
  const auto any = [&]() -> Object& {
    Ref<Object>& thing = things[rng().Range(0, 24)];
    // A destroyed object leaves its Ref empty, and the slot is filled again when it is next drawn.
    if (!thing) thing = scene().root().AddChild("thing", Direction(rng().Between(0, 360)) * 80.0f);
    return *thing;
  };
  const std::vector<std::function<void(Object&)>> changes = {
      [](Object& o) { o.GetOrAdd<RigidBody>().SetKinematic(rng().Range(0, 4) == 0); },
      [](Object& o) { o.GetOrAdd<RigidBody>().SetSwept(rng().Range(0, 2) == 0); },
      [](Object& o) { o.GetOrAdd<CircleCollider>().SetTrigger(rng().Range(0, 4) == 0); },
      [](Object& o) {
        o.AddChild("part", {20, 0}).Add<BoxCollider>(Vec2{40, 10});
      },
      [&](Object& o) { o.GetOrAdd<HingeJoint>().Connect(any().GetOrAdd<RigidBody>()); },
      [](Object& o) { o.Remove<RigidBody>(); },
      [](Object& o) { o.Remove<CircleCollider>(); },
      [](Object& o) { o.SetActive(!o.active()); },
      [](Object& o) { o.SetPosition(o.position() + 30.0f).SetLayer(rng().Range(0, 3)); },
      [](Object& o) { o.Destroy(); }};
  for (int i = 0; i < 5000; ++i) {
    Object& thing = any();
    rng().Pick(changes)(thing);
    // Runs no frame or one, so that several changes can meet within the same frame.
    robot::RunFrames(rng().Range(0, 2));
  }
  std::vector<Vec2> places;
  for (const auto& thing : scene().root().children()) places.push_back(thing->position());
  return places;
}

TEST(PhysicsChurnTest, PartsComeAndGoInAnyOrderAndOneSeedGivesOneResult) {
  // The two calls do not overlap. Each has its own engine with the same seed, and the positions
  // must match exactly.
  EXPECT_EQ(Churn(), Churn());
}

}  // namespace
}  // namespace tavrinel
