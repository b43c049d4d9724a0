/*
 * Lets the automatic players play whole levels and checks how each game ends. A test describes a
 * level as rows of cell codes, loads it, and PlayOpenLevel plays on the open board until the game
 * ends, takes no more shots or the player runs out of moves. The Result is then held against the
 * game's own state, such as its stars, coins and buttons. Tests that play several levels call
 * NewGame before the next Load.
 */
#include <gtest/gtest.h>

#include "autoplay/session.h"
#include "board/state/game_data_manager.h"
#include "support/play_level.h"

namespace tavrinel::autoplay {
namespace {

using Lines = std::vector<std::string>;

const Lines kBands = {"1 1 2 2 3 3 3 2 2 1 1", "1 2 2 1 3 3 1 2 2 1", "3 3 1 1 2 2 2 1 1 3 3",
                      "3 2 2 3 3 1 1 2 2 3"};

// The bands take rows 0 to 3, so `below` starts at row 4, an even and therefore long row.
Lines Bands(const Lines& below) {
  Lines rows = kBands;
  rows.insert(rows.end(), below.begin(), below.end());
  return rows;
}

// A monster is written as 100 plus its type. It lies in row 4 at column 5, with the row of 102s
// right below it.
Lines Cradle(int monster) {
  return Bands({"- - - 1 - " + std::to_string(100 + monster) + " - 1", "- - - 102 102 102 102",
                "- - - 3 3 1 3 3", "- - - 1 1 2 2"});
}

class PlayersTest : public PlayLevelTest {
 protected:
  static Result Play(Skill skill = Skill::kSkilled) { return PlayOpenLevel(*MakePlayer(skill, 1)); }
};

TEST_F(PlayersTest, EveryGameTypeIsWonWithEnoughAndLostWithTooLittle) {
  const TestLevel levels[] = {
      {.rows = kBands, .type = kTimed, .goal = 90},
      {.rows = kBands, .type = kTopRow, .goal = 8},
      {.rows = {kBands[0], "1 51 2 1 3 3 1 2 51 1", kBands[2], kBands[3]},
       .type = kRescue,
       .goal = 2},
      {.rows = WheelRows(kPivotMonster), .type = kTurningMonster, .goal = 1},
      {.rows = WheelRows(kEnergyCore), .type = kTurningEnergy, .goal = 1},
      {.rows = Cradle(kBear), .type = kBears, .goal = 1},
      {.rows = Cradle(kLion), .type = kLions, .goal = 1},
      {.rows = Cradle(kDragon), .type = kDragons, .goal = 1},
      {.rows = kBands, .type = kCeiling},
  };
  // The level is copied, because the losing half of the test changes its shots, goal and first
  // row.
  for (TestLevel level : levels) {
    SCOPED_TRACE(testing::Message() << "type " << level.type);
    level.shots = 60;
    for (const Skill skill : {Skill::kSkilled, Skill::kCasual}) {
      NewGame();
      Load(level);
      const Result won = Play(skill);
      EXPECT_EQ(won.ending, Ending::kWin);
      EXPECT_EQ(won.type, level.type);
      // The stars are worked out again from the score and the level's max_Fraction. That is a
      // global which loading sets, so this check has to come before the next Load.
      EXPECT_EQ(won.stars, StarsFor(static_cast<float>(won.score), Commondata::max_Fraction));
    }

    // The same level is now made too hard. One shot is left, and as that alone is not relied on
    // for every type, the timed level also has its goal cut from 90 to 1, and the ceiling level
    // gets a first row full of stones.
    level.shots = 1;
    if (level.type == kTimed) level.goal = 1;
    if (level.type == kCeiling) level.rows[0] = "31 31 31 31 31 31 31 31 31 31 31";
    NewGame();
    Load(level);
    // Read after loading and before playing, so that a continue paid for during the game shows up
    // as a difference.
    const int coins = GameDataManager::Instance()->getCoinCountNumber();
    // Not the skilled player, whose reward shots would blast the stones away.
    const Result lost =
        level.type == kCeiling ? PlayOpenLevel(*MakePlayer(std::vector<float>(200, 90))) : Play();
    EXPECT_EQ(lost.ending, Ending::kLoss);
    EXPECT_TRUE(robot::RunUntil([] { return robot::CanTap("planlose/retry"); }, 1));
    EXPECT_EQ(GameDataManager::Instance()->getCoinCountNumber(), coins) << "it bought a continue";
  }
}

// Below the four bands, the 80 of `one_wheel` comes to row 7, and those of `two_wheels` to rows 7
// and 13. Each level is won three ways round: freshly loaded, then replayed from the win panel,
// broken off and restarted from the pause drawer.
TEST_F(PlayersTest, SubBoardLevelsAreWonAlsoAfterARetry) {
  const Lines load = {"- - - 1 1 2 2 3", "- - - 3 1 2 3", "- - - - 3 3 1"};
  const Lines one_wheel = {"-", "-", "-", "- - - - 80"};
  const Lines two_wheels = {"-", "-", "-", "- - - - 80", "-", "-", "-", "-", "-", "- - - - 80"};
  const struct {
    const char* name;
    AddType kind;
    Lines below;
  } cases[] = {
      {"one wheel", kRotatingSubBoards, one_wheel},
      {"two wheels", kRotatingSubBoards, two_wheels},
      {"one rope", kHungSubBoard, {"- - - - - 81", "-", "-", "-", "- - - - - 80"}},
      {"three ropes", kHungSubBoard, {"- - - 81 - 82 - 83", "-", "-", "-", "- - - - - 80"}},
  };
  for (const auto& [name, kind, below] : cases) {
    SCOPED_TRACE(name);
    NewGame();
    Load({.rows = Bands(below),
          .type = kTopRow,
          .shots = 60,
          .goal = 11,
          .add_type = kind,
          .layout = kind == kHungSubBoard ? load : WheelRows(kSubBoardPivot)});
    ASSERT_TRUE(Commondata::moveModeAlive);
    EXPECT_EQ(Play().ending, Ending::kWin);

    robot::TapWhenReady("planwin/replay");
    // The replay is not ready at once. Without this wait the next player could meet the game that
    // has just been won.
    ASSERT_TRUE(
        robot::RunUntil([] { return !board().iswinorlose && !board().links.planwin->active(); }));
    // Three given angles do not finish the level, so the player runs out of moves and the game
    // stays open. That leaves a half-played board for the restart to clear up.
    ASSERT_EQ(PlayOpenLevel(*MakePlayer({80, 100, 90})).ending, Ending::kOpen);
    robot::Tap("ButtonPause");
    robot::TapWhenReady("drawer/restart");
    ASSERT_TRUE(Commondata::moveModeAlive);
    EXPECT_EQ(Play().ending, Ending::kWin);
  }
}

TEST_F(PlayersTest, TheSkilledPlayerSwapsAndBanksForAWeakPoint) {
  // The animal hangs from the two reds, and stones hide them from every straight shot.
  Open({.rows = {"- - - - - 31 - - 1 1", "- - - - - 31 - 51", "- - - - - - 31", "- - - - - - 31 31",
                 "- - - - - - - - 31"},
        .goal = 1});
  LoadShot(Color2);
  // The colour that matches the pair waits as the next bubble, so the player has to swap before it
  // fires.
  board().queue._next->Become(Color1);
  std::vector<TraceLine> trace;
  const Result result =
      PlayOpenLevel(*MakePlayer(Skill::kSkilled, 1),
                    {.trace = [&](const TraceLine& line) { trace.push_back(line); }});
  EXPECT_EQ(result.ending, Ending::kWin);
  ASSERT_EQ(result.shots, 1);
  EXPECT_EQ(trace.back().fired, Color1);
  // More than 23 degrees off the vertical means an angle below 67 or above 113. The single shot
  // asserted above ensures that this line of the trace belongs to the winning shot.
  EXPECT_GT(std::abs(trace.back().angle - 90), 23) << "that is no bank shot";
}

TEST_F(PlayersTest, AGiftedBoosterIsPutBack) {
  Load({.rows = kBands, .type = kTopRow, .goal = 8, .number = 5});
  EXPECT_EQ(Play().ending, Ending::kWin);
  EXPECT_EQ(GameDataManager::Instance()->getNumClourBull(), 3);
}

// Neither game needs a shot to end: with none to fire the level is lost, and with no bubble on the
// board it is won.
TEST_F(PlayersTest, ALevelWithoutShotsOrWithoutBubblesStillEnds) {
  Load({.rows = kBands, .shots = 0});
  EXPECT_EQ(Play().ending, Ending::kLoss);
  NewGame();
  Load({.rows = {"-"}, .type = kTimed});
  EXPECT_EQ(Play().ending, Ending::kWin);
}

TEST_F(PlayersTest, ALevelThatTakesNoMoreShotsIsStuck) {
  Open({.rows = kBands});
  // With this flag down the board takes no shot. The player has to notice that and give up with
  // kStuck, where waiting on would hang the test.
  board().scroll.ball_is_move = false;
  EXPECT_EQ(Play().ending, Ending::kStuck);
}

}  // namespace
}  // namespace tavrinel::autoplay
