/*
 * Puts a modal over a running game and checks that steps, tweens and timers behind it halt, then
 * go on from the same point once Escape has closed it.
 */
#include "engine/scene/modal.h"

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

struct StepCounter : Component {
  void Update() override {
    ++steps;
    saw_escape |= input().escape_held();
  }
  void FixedUpdate() override { ++steps; }

  int steps = 0;
  bool saw_escape = false;
};

using ModalTest = EmptySceneTest;

TEST_F(ModalTest, TheGameWaitsBehindItAndThenGoesOnWhereItWas) {
  auto& behind = world_.Add<StepCounter>();
  bool rung = false;
  behind.Invoke(1, [&] { rung = true; });
  LocalMoveX(world_, 100, 1);
  robot::Run(0.5f);
  const int steps = behind.steps;
  const Vec2 place = world_.position();

  interface_.Add<Modal>([this] { interface_.Destroy(); });
  const auto& in_front = interface_.AddChild("page").Add<StepCounter>();
  robot::Run(5);
  EXPECT_EQ(behind.steps, steps);
  EXPECT_EQ(world_.position(), place);
  // Five seconds give 300 updates; fixed steps would have added 250 more.
  EXPECT_EQ(in_front.steps, 300);

  input().SetEscape(true);
  // The timer has now run 0.5 + 0.45 seconds of its 1, and another 0.1 takes it past. The five
  // seconds under the modal do not count.
  robot::Run(0.45f);
  EXPECT_FALSE(behind.saw_escape);
  EXPECT_FALSE(rung);
  robot::Run(0.1f);
  EXPECT_TRUE(rung);
}

}  // namespace
}  // namespace tavrinel
