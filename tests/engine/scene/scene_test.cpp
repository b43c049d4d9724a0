/*
 * Checks the life of objects and components: the order of calls within a frame, destruction,
 * pooling, scene loads, timers and jobs on the worker. Components, timers and tweens write words
 * into one shared list, and each test compares that list with the order it expects. Tests that
 * need a clean start run a frame and empty the list before the part that matters. Frames come at
 * 60 to the second and fixed steps at 50.
 */
#include <gmock/gmock.h>

#include <latch>

#include "engine/core/clock.h"
#include "engine/core/worker.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/widgets/press_area.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes what the engine calls on it.
class Witness : public Component {
 public:
  explicit Witness(Calls& calls) : calls_(calls) {}

 private:
  void Awake() override { calls_.emplace_back("awake"); }
  void OnEnable() override { calls_.emplace_back("enable"); }
  void Start() override { calls_.emplace_back("start"); }
  void FixedUpdate() override { calls_.emplace_back("fixed"); }
  void OnTriggerStay(const Contact& /*contact*/) override { calls_.emplace_back("contact"); }
  void Update() override { calls_.emplace_back("update"); }
  void OnDisable() override { calls_.emplace_back("disable"); }
  void OnDestroy() override { calls_.emplace_back("destroy"); }

  Calls& calls_;
};

/// Comes first among the fixture's bases, so that it outlasts the engine's last calls.
struct CallList {
  Calls calls_;
};

class SceneTest : protected CallList, public EmptySceneTest {
 protected:
  /// The first frame has no fixed step; each of the next five has one.
  SceneTest() { robot::RunFrames(1); }

  std::function<void()> Note(const char* call) {
    return [this, call] { calls_.emplace_back(call); };
  }
  // Empties the list as it hands it over, so the next check sees only newer calls.
  Calls TakeCalls() { return std::exchange(calls_, {}); }
};

TEST_F(SceneTest, WhatIsDestroyedStopsAtOnceAndIsGoneAtTheEndOfTheFrame) {
  Object& parent = world_.AddChild("parent");
  const Ref<Object> child = parent.AddChild("child");
  const Ref<Witness> witness = child->Add<Witness>(calls_);
  robot::RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("awake", "enable", "start", "update"));

  // The timer and the tween would both be due on the next frame, so their absence from the list
  // shows that destruction stopped them.
  witness->Invoke(0, Note("timer"));
  MoveTo(*child, {9, 9}, 0.01f).OnComplete(Note("tween"));
  parent.Destroy();
  // The child has already gone with its parent; destroying it again must not bring a second
  // "disable" or "destroy".
  child->Destroy();
  // The objects still exist until the frame ends, so the Refs hold, although a search by name no
  // longer finds the child.
  EXPECT_TRUE(child && witness);
  EXPECT_FALSE(Find("child"));
  robot::RunFrames(1);
  EXPECT_THAT(TakeCalls(), ElementsAre("disable", "destroy"));

  // New things may take the storage of the dead ones, and the old Refs must not come to life with
  // them.
  world_.AddChild("heir").Add<Component>();
  EXPECT_FALSE(child || witness);
}

TEST_F(SceneTest, AHiddenComponentKeepsItsTimersAndStartsOnlyOnce) {
  auto& witness = world_.Add<Witness>(calls_);
  robot::RunFrames(1);
  TakeCalls();

  witness.Invoke(0, Note("timer"));
  world_.SetActive(false);
  robot::RunFrames(2);
  world_.SetActive(true);
  robot::RunFrames(1);
  // The timer runs while the object is hidden, but updates do not. Showing it again brings
  // "enable" without another "awake" or "start".
  EXPECT_THAT(calls_, ElementsAre("disable", "timer", "enable", "fixed", "update"));
}

TEST_F(SceneTest, APooledObjectComesBackAsNew) {
  scene().RegisterTemplate("Things/spark", [](Object& root) { root.AddChild("own"); });
  Pool& pool = scene().pool("sparks");
  Object& spark = pool.Spawn("Things/spark", {1, 2});
  const Ref<Object> first_life = spark;
  // Everything set from here on belongs to the first life and must be gone in the second: scale,
  // layer, child, component, timer and tween.
  spark.SetScale(3).SetLayer(5).AddChild("leftover");
  spark.Add<Component>().Invoke(0.1f, Note("timer"));
  MoveTo(spark, {99, 99}, 0.1f).OnComplete(Note("tween"));
  Pool::Despawn(&spark);
  robot::RunFrames(1);

  // The check is worth something only if the pool hands out the very same object, so the test
  // stops here otherwise.
  ASSERT_EQ(&pool.Spawn("Things/spark", {3, 4}), &spark);
  // A second is well past the 0.1 at which a leftover timer or tween would have fired.
  robot::Run(1);
  // A Ref is tied to one life of the object, and stays empty though the same address is in use
  // again.
  EXPECT_FALSE(first_life);
  EXPECT_THAT(calls_, IsEmpty());
  EXPECT_THAT(spark.components(), IsEmpty());
  // The one child is "own", which the template builds.
  EXPECT_EQ(spark.children().size(), 1U);
  EXPECT_EQ(spark.position(), Vec2(3, 4));
  EXPECT_EQ(spark.scale(), Vec2(1, 1));
  EXPECT_EQ(spark.layer(), 0);
}

TEST_F(SceneTest, ALoadWaitsForTheNextFrameAndSparesOnlyWhatIsKept) {
  scene().RegisterScene("next", [this](Object& root) {
    root.Add<Witness>(calls_);
    calls_.emplace_back("built");
  });
  const Ref<Object> old = world_;
  old->Add<Component>().Invoke(0, Note("old timer"));
  Object& kept = world_.AddChild("kept");
  // The object sits under the old scene's root, which would otherwise take it along when the load
  // destroys it.
  kept.KeepAcrossScenes();
  kept.Add<Component>().Invoke(0, Note("kept timer"));

  scene().Load("next");
  EXPECT_TRUE(old->shown());
  robot::RunFrames(1);
  EXPECT_FALSE(old);
  // "built" comes before "awake", so components wake only once the whole scene has been built. The
  // old scene's timer is dropped, though it was due in this very frame.
  EXPECT_THAT(calls_,
              ElementsAre("built", "awake", "enable", "start", "fixed", "update", "kept timer"));
}

TEST_F(SceneTest, AFrameGoesFromTheTouchThroughTheStepsToTheDestruction) {
  // The two circles share a centre, so the body stays inside the zone and has a contact at each
  // fixed step.
  world_.AddChild("zone").Add<CircleCollider>(50.0f).SetTrigger(true);
  Object& body = world_.AddChild("body");
  body.Add<RigidBody>().SetGravityScale(0);
  body.Add<CircleCollider>(10.0f);
  auto& witness = body.Add<Witness>(calls_);
  interface_.Add<PressArea>(Vec2{100, 100}).on_press = [this](auto...) {
    calls_.emplace_back("press");
  };
  robot::RunFrames(2);
  TakeCalls();

  MoveTo(world_.AddChild("mover"), {1, 1}, 0.01f).OnComplete([&] {
    calls_.emplace_back("tween");
    // The body is destroyed from within the tween, near the end of the frame, and still gets its
    // last two calls in that frame.
    body.Destroy();
  });
  witness.Invoke(0, Note("timer"));
  robot::Press(screen().size() / 2.0f);
  EXPECT_THAT(calls_, ElementsAre("press", "fixed", "contact", "update", "timer", "tween",
                                  "disable", "destroy"));
}

TEST_F(SceneTest, AMinuteHasThreeThousandFixedSteps) {
  world_.Add<Witness>(calls_);
  robot::RunFrames(1);
  TakeCalls();
  robot::Run(60);
  EXPECT_EQ(std::ranges::count(calls_, "update"), 3600);
  EXPECT_EQ(std::ranges::count(calls_, "fixed"), 3000);
}

TEST_F(SceneTest, TimersComeDueOnTimeInTheirOrderUnlessCancelled) {
  auto& owner = world_.Add<Component>();
  owner.Invoke(0.1f, Note("second"));
  owner.Invoke(0.1f, Note("third"));
  // Added last but due first. All three come due on the sixth frame, at 0.1 seconds, so they must
  // run by due time, and by order of adding where that is equal.
  owner.Invoke(0.095f, Note("first"));
  Cancel(owner.Invoke(0.1f, Note("cancelled")));
  auto& other = world_.Add<Component>();
  other.Invoke(0.1f, Note("stopped"));
  // Stops the timers of this component only; those of the other one on the same object go on.
  other.StopAllRoutines();

  robot::RunFrames(5);
  EXPECT_THAT(calls_, IsEmpty());
  robot::RunFrames(1);
  EXPECT_THAT(calls_, ElementsAre("first", "second", "third"));
}

TEST_F(SceneTest, FramesGoOnWhileTheWorkerIsBusyAndItsJobMayOutliveItsStep) {
  // Shared, because the first job may still be waiting on the latch after the object that started
  // it is gone.
  const auto gate = std::make_shared<std::latch>(1);
  Object& impatient = world_.AddChild("impatient");
  impatient.Add<Component>().StartRoutine(worker().Do([gate] { gate->wait(); }));
  // This job has to queue behind the blocked one, so its timer stays alive through the ten frames
  // until the latch opens.
  const Timer next = world_.Add<Component>().StartRoutine(worker().Do([] {}));
  impatient.Destroy();
  robot::RunFrames(10);
  EXPECT_TRUE(next);

  gate->count_down();
  while (next) robot::RunFrames(1);
}

}  // namespace
}  // namespace tavrinel
