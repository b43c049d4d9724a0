/*
 * Checks the character at the launcher through the state its animator is in: the start of a level,
 * the throws, the reactions to the game and the choice of idles. Tests of play use Open, while
 * those of the start and of the idles use Load. After each trigger some frames have to run before
 * the state is read, because the animator changes it over time.
 */
#include "board/decor/launcher_character.h"

#include <map>

#include "engine/audio/audio.h"
#include "engine/motion/animator.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

class LauncherCharacterTest : public PlayLevelTest {
 protected:
  const TestLevel level_{.rows = {"4 4 4 4 4 4 4 4 4 4 4", "3 3 3 3 1 1 3 3 3 3"}};

  static Sprite_Animation& Fox() { return *board().links.sprite_animation; }
  static std::string State() { return std::string(Fox().roleControl.current()); }
  // Any of the four idles may follow a throw or reaction, so tests wait for one of them and not
  // for a certain one.
  static bool Idling() {
    return State() == "stand" || State() == "study" || State() == "dance" || State() == "hover";
  }
};

TEST_F(LauncherCharacterTest, LoadsTheFirstShotFourSecondsAfterTheLatestStart) {
  Load(level_);
  robot::Run(2);
  // Starts the level again two seconds into its first start. A timer left over from the first
  // would load the shot two seconds from here, which the checks at 3.9 seconds would catch.
  board().LoadNextLevel();
  robot::RunFrames(2);
  EXPECT_EQ(State(), "begin");
  robot::Run(3.9f);
  EXPECT_FALSE(board().IsCanPause);
  EXPECT_FALSE(board().queue._shooter);
  robot::Run(0.1f);
  EXPECT_TRUE(board().IsCanPause);
  EXPECT_TRUE(board().queue._shooter);
  EXPECT_EQ(audio().TimesPlayed("clip_begin2"), 1);
}

TEST_F(LauncherCharacterTest, ThrowsTowardTheAimAndComesToRest) {
  Open(level_);
  // The middle throw begins somewhere between 74 and 76 degrees and has ended by 106. Smaller
  // angles point to the right.
  for (const auto& [angle, state] :
       {std::pair{74.f, "throw_right"}, {76.f, "throw_middle"}, {106.f, "throw_left"}}) {
    WaitUntilReady();
    Release(angle);
    robot::RunFrames(3);
    EXPECT_EQ(State(), state);
    EXPECT_TRUE(robot::RunUntil(Idling, 1));
  }
}

TEST_F(LauncherCharacterTest, EveryReactionPlaysAndGivesWayToAnIdle) {
  struct Case {
    void (Sprite_Animation::*react)();
    const char* state;
    const char* parameter;
  };
  Open(level_);
  for (const Case& c : {Case{&Sprite_Animation::Shoot_fivebattle, "five", "FiveShoot"},
                        Case{&Sprite_Animation::Shoot_Sad, "sad", "Sad"},
                        Case{&Sprite_Animation::Shoot_Sleep, "sleep", "Sleep"},
                        Case{&Sprite_Animation::Shoot_win, "win", "GameWin"},
                        Case{&Sprite_Animation::Shoot_faild, "lose", "GameLose"}}) {
    (Fox().*c.react)();
    robot::Run(1);
    EXPECT_EQ(State(), c.state);
    EXPECT_TRUE(robot::RunUntil(Idling, 7)) << c.state;
    // The parameter that starts the reaction must be back at 0, not just the state back at an
    // idle.
    EXPECT_EQ(Fox().roleControl.GetInteger(c.parameter), 0) << c.state;
  }
}

TEST_F(LauncherCharacterTest, TheStreakGlowLastsUntilTheRewardIsThrown) {
  Open(level_);
  // Four hits in a row are counted already, so the next shot, aimed at the pair of 1s, makes the
  // fifth.
  Commondata::Combo_number = 4;
  Fire(90, 1);
  WaitUntilReady();
  EXPECT_TRUE(board().links.five_battle_effect->shown());
  Release(90);
  EXPECT_FALSE(board().links.five_battle_effect->shown());
}

TEST_F(LauncherCharacterTest, ARetryCutsTheCelebrationShort) {
  Open(level_);
  Fox().Shoot_win();
  robot::Run(1);
  board().LoadNextLevel();
  robot::Run(1);
  EXPECT_EQ(State(), "begin");
}

TEST_F(LauncherCharacterTest, OnlyThePlainIdleRepeatsAndThenInFives) {
  Load(level_);
  std::map<int, int> runs;
  int idle = 0;
  int length = 0;
  for (int turn = 0; turn < 500; ++turn, ++length) {
    Fox().RangeIdle();
    const int next = Fox().roleControl.GetInteger("Idle");
    if (next == idle) continue;
    if (idle != 0) {
      // Checks the run that has just ended. Idle 4 may be drawn again straight away, so its runs
      // last 5, 10 or more turns, always a multiple of five; any other idle lasts one turn. The
      // run still going after the last turn is not checked.
      EXPECT_TRUE(idle == 4 ? length % 5 == 0 : length == 1) << idle << " for " << length;
    }
    ++runs[idle = next];
    length = 0;
  }
  EXPECT_EQ(runs.size(), 4);
  // `runs` counts how often each idle began, and the clip has to play once for each start of idle
  // 2.
  EXPECT_EQ(audio().TimesPlayed("clip_Idle2"), runs[2]);
}

}  // namespace
}  // namespace tavrinel
