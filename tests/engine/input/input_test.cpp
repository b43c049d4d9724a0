/*
 * Sends presses, releases and back keys, often many between two frames, and checks which of them
 * reach buttons, press areas and scenes. A tap is spread over frames: the press is taken in one
 * and the release in the next, which is when a button clicks. The tests therefore run frames
 * between sending input and counting, and hold the queue to two promises: fast taps still count,
 * and a flood leaves nothing behind.
 */
#include "engine/input/input.h"

#include "engine/widgets/button.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

// The screen point over an object at {0, 0}, where these tests put the button to be tapped.
constexpr Vec2 kMiddle{396, 660};

/// Taps at one point faster than any finger, a number of taps between each two frames.
void Flood(Vec2 point, int taps_a_frame, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    for (int tap = 0; tap < taps_a_frame; ++tap) {
      input().Press(point);
      input().Release(point);
    }
    robot::RunFrames(1);
  }
}

class InputTest : public EmptySceneTest {
 protected:
  /// A button that counts its clicks.
  static Button& AddButton(Object& parent, const std::string& name, Vec2 position, int& clicks) {
    // The click adds to the caller's own counter, so a test reads the current count at any time.
    return parent.AddChild(name, position).Add<Button>(Vec2{100, 60}, [&clicks] { ++clicks; });
  }
};

TEST_F(InputTest, AClickFloodLeavesOneTapAndNothingWaitingAfterIt) {
  struct Case {
    const char* flood;
    int taps_a_frame;
    int frames;
    int most_clicks;
  };
  // At most one click comes of a flood with several taps a frame. A single tap a frame still gives
  // one click for every two frames: 60 / 2 = 30, and one more for a tap left over at the end.
  const Case cases[] = {
      {"3,000 taps within a frame", 3000, 1, 1},
      {"ten taps a frame for half a second", 10, 30, 1},
      {"a tap a frame for a second", 1, 60, 31},
  };
  int clicks = 0;
  int pauses = 0;
  bool pocket_held = false;
  AddButton(interface_, "flooded", {0, 0}, clicks);
  const Vec2 pause = robot::CentreOf(AddButton(interface_, "pause", {0, 300}, pauses));
  auto& pocket = world_.AddChild("pocket", {0, -400}).Add<PressArea>(Vec2{80, 80});
  const Vec2 pull = robot::CentreOf(pocket);
  pocket.on_press = [&] { pocket_held = true; };
  pocket.on_release = [&] { pocket_held = false; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flood);
    // The same buttons serve all cases, so each case starts counting from zero.
    clicks = pauses = 0;
    Flood(kMiddle, c.taps_a_frame, c.frames);
    robot::RunFrames(3);
    // Kept to compare after five more seconds, in which a tap still waiting would show up as
    // another click.
    const int clicks_in_the_flood = clicks;
    // The limit works both ways: a flood must not swallow the click altogether.
    EXPECT_GE(clicks, 1);
    EXPECT_LE(clicks, c.most_clicks);

    input().Press(pause);
    input().Release(pause);
    robot::RunFrames(2);
    EXPECT_EQ(pauses, 1) << "a pause right after the flood is answered in the next frames";
    robot::PressEscape();
    robot::Press(pull);
    EXPECT_TRUE(pocket_held) << "and so is a pull of the pocket";
    robot::MoveTo(pull - Vec2{0, 60});
    robot::Release();
    EXPECT_FALSE(pocket_held);
    robot::Run(5);
    EXPECT_EQ(clicks, clicks_in_the_flood) << "nothing of the flood waits for later";
  }
}

TEST_F(InputTest, AFastTapStillClicksAndABackKeyFloodIsTakenOnce) {
  int clicks = 0;
  AddButton(interface_, "button", {0, 0}, clicks);
  input().Press(kMiddle);
  input().Release(kMiddle);
  robot::RunFrames(1);
  EXPECT_EQ(clicks, 0) << "a tap begins in one frame";
  robot::RunFrames(1);
  EXPECT_EQ(clicks, 1) << "and ends in the next";

  // All thousand changes arrive between two frames and end with the key up, yet the key must be
  // seen as held in one frame.
  for (int i = 0; i < 1000; ++i) {
    input().SetEscape(true);
    input().SetEscape(false);
  }
  int frames_held = 0;
  for (int frame = 0; frame < 10; ++frame) {
    robot::RunFrames(1);
    frames_held += input().escape_held() ? 1 : 0;
  }
  EXPECT_EQ(frames_held, 1);
}

TEST_F(InputTest, ASceneTakesNoPressMadeBeforeItOpened) {
  struct Case {
    const char* before;
    int taps_with_the_first;
    int taps_while_loading;
  };
  // In the first case 299 taps are left over when the first opens the scene. In the second a
  // single new tap falls into the loading itself.
  const Case cases[] = {
      {"a flood whose first tap opens the scene", 300, 0},
      {"a tap made while the scene is loading", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    int clicks = 0;
    scene().RegisterScene("first", [&](Object& root) {
      root.AddChild("interface")
          .SetSpace(Space::kInterface)
          .AddChild("opener")
          .Add<Button>(Vec2{100, 60}, [] { scene().Load("next"); });
    });
    scene().RegisterScene("next", [&](Object& root) {
      // This button lies exactly where the opener was, so a press carried over from the old scene
      // would click it.
      AddButton(root.AddChild("interface").SetSpace(Space::kInterface), "under", {0, 0}, clicks);
    });
    scene().Load("first");
    robot::RunFrames(1);

    for (int tap = 0; tap < c.taps_with_the_first; ++tap) {
      input().Press(kMiddle);
      input().Release(kMiddle);
    }
    // One frame takes the press and the next the release, which clicks the opener and starts the
    // loading.
    robot::RunFrames(2);
    ASSERT_TRUE(scene().loading());
    for (int tap = 0; tap < c.taps_while_loading; ++tap) {
      input().Press(kMiddle);
      input().Release(kMiddle);
    }
    robot::Run(1);
    ASSERT_EQ(scene().name(), "next");
    EXPECT_EQ(clicks, 0);
    // Shows that the earlier zero came from dropped presses and not from a button that cannot be
    // hit.
    robot::TapAt(kMiddle);
    EXPECT_EQ(clicks, 1) << "a tap in the open scene counts at once";
  }
}

}  // namespace
}  // namespace tavrinel
