/*
 * Runs tweens, animation clips and animators on a small scene and checks the poses they give. An
 * object and its child arm, placed 10 to the right, serve as the puppet. Game time moves by the
 * frames a test runs, 60 to the second, so 0.1 seconds are six frames.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"

namespace tavrinel {
namespace {

using robot::RunFrames;

class MotionTest : public testing::Test {
 protected:
  // The engine comes first, because the members below reach into its scene while they are
  // initialised.
  Engine engine_{{}};
  Object& thing_ = scene().root().AddChild("thing");
  Object& arm_ = thing_.AddChild("arm", {10, 0});
};

TEST_F(MotionTest, TweenStartsFromTheValueAtTheEndOfItsDelayAndEndsOnTime) {
  int completions = 0;
  MoveTo(thing_, {100, 0}, 0.1f).SetDelay(0.5f).SetEase(Ease::kLinear).OnComplete([&] {
    ++completions;
  });
  // These frames use up the delay. The object is then put at 40, so after three of the tween's six
  // frames it stands at 40 + 60 / 2 = 70; a start taken at creation would give 50.
  RunFrames(30);
  thing_.SetPosition({40, 0});
  RunFrames(3);
  EXPECT_NEAR(thing_.position().x, 70, 0.01f);
  RunFrames(2);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(thing_.position().x, 100);
  RunFrames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens().size(), 0u);
}

TEST_F(MotionTest, TweensLoopSnapAndLeaveTheOtherAxisAlone) {
  LocalMoveY(arm_, 10, 0.5f).SetLoops(2, Loop::kYoyo).Snap();
  LocalMoveX(arm_, 50, 1);
  RotateTo(thing_, 360, 0.5f).SetEase(Ease::kLinear).SetLoops(kForever);
  RunFrames(15);
  EXPECT_EQ(arm_.local_position().y, 8);  // 7.5 by the default ease
  // At 1.25 seconds the move there and back has ended at 0, and the turn has made two and a half
  // rounds.
  RunFrames(60);
  EXPECT_EQ(arm_.local_position(), Vec2(50, 0));
  EXPECT_NEAR(thing_.rotation(), 180, 0.01f);
}

TEST_F(MotionTest, TweenThatIsKilledOrLosesItsObjectNeverCompletes) {
  Object& other = scene().root().AddChild("other");
  const Ref<Tween> killed = FadeTo(other, 0, 0.1f).OnComplete([] { FAIL(); });
  // Both scalings end on the same frame. The parent's completion destroys the arm too, so the
  // arm's own must stay silent.
  ScaleTo(thing_, 2, 0.1f).OnComplete([&] { thing_.Destroy(); });
  ScaleTo(arm_, 2, 0.1f).OnComplete([] { FAIL(); });
  RunFrames(2);
  KillTweens(other);
  const float alpha = other.alpha;
  RunFrames(10);
  EXPECT_FALSE(killed);
  EXPECT_EQ(other.alpha, alpha);
}

TEST_F(MotionTest, PathsAreTravelledAtAnEvenSpeed) {
  for (const PathKind kind : {PathKind::kLinear, PathKind::kCatmullRom}) {
    thing_.SetPosition({0, 0});
    MoveAlong(thing_, {{60, 0}, {60, 0}, {400, 60}, {600, 0}}, 1, kind).SetEase(Ease::kLinear);
    std::vector<float> strides;
    for (int frame = 0; frame < 60; ++frame) {
      const Vec2 before = thing_.position();
      RunFrames(1);
      // A frame that rounds the corner at (400, 60) covers slightly less in a straight line, which
      // the tolerance of 0.5 allows for.
      if (frame > 12) strides.push_back(glm::distance(before, thing_.position()));
    }
    EXPECT_NEAR(std::ranges::min(strides), std::ranges::max(strides), 0.5f);
    EXPECT_EQ(thing_.position(), Vec2(600, 0));
  }
}

TEST_F(MotionTest, AnimationPosesRelativeToTheBuiltPartAndRestoresWhatAClipLeavesOut) {
  const Sprite& sprite = arm_.Add<Sprite>("bubbles/bubble_1");
  auto& animation = thing_.Add<Animation>();
  animation.AddClip("reach", Clip(1)
                                 .MoveX("arm", {{0, 0}, {1, 20}})
                                 .Picture("arm", {{0, "bubbles/bubble_2"}})
                                 .Show("arm", {{0, true}, {0.9f, false}}));
  animation.AddClip("rest", Clip(1));
  animation.Play("reach");
  RunFrames(30);
  // Half way through the clip its keys give 10, which is added to the 10 where the arm was built.
  EXPECT_NEAR(arm_.local_position().x, 20, 0.01f);
  EXPECT_EQ(sprite.path(), "bubbles/bubble_2");
  RunFrames(30);
  EXPECT_FALSE(animation.playing());
  EXPECT_FALSE(arm_.active());

  animation.Play("rest");
  RunFrames(1);
  EXPECT_EQ(arm_.local_position().x, 10);
  EXPECT_EQ(sprite.path(), "bubbles/bubble_1");
  EXPECT_TRUE(arm_.active());
}

TEST_F(MotionTest, AnimatorRaisesEventsUndrawnAndFollowsItsParameters) {
  int idles = 0;
  int throws = 0;
  auto& animator = thing_.Add<Animator>();
  animator.AddState("idle", Clip(0.5f).Looping().Turn("arm", {{0, 40}}).AtEnd([&] { ++idles; }))
      .AddState("throw", Clip(0.5f).Event(0.1f, [&] { ++throws; }));
  animator.FromAny("throw").On("go").When("side", 2).Fade(0.2f);
  animator.From("throw", "idle").AtEnd();

  // The trigger alone is not enough while "side" is not 2, but it stays set until that condition
  // holds as well.
  animator.SetTrigger("go");
  RunFrames(90);
  EXPECT_EQ(idles, 3);
  EXPECT_EQ(arm_.rotation(), 0) << "posed without being drawn";

  animator.SetInteger("side", 2);
  // One frame takes the transition and six of the fade's twelve follow, so the arm is half way
  // from 40 back to 0.
  RunFrames(7);
  scene().BeforeDraw();
  EXPECT_EQ(animator.current(), "throw");
  EXPECT_NEAR(arm_.rotation(), 20, 0.1f) << "half way through the fade";
  RunFrames(40);
  EXPECT_EQ(animator.current(), "idle");
  EXPECT_EQ(throws, 1) << "the trigger is used up";
}

}  // namespace
}  // namespace tavrinel
