/*
 * Plays small levels to their end through the robot and checks how a win, a loss or an offer comes
 * about and what it does to hearts, coins, stars and the next attempt. A typical test picks rows
 * and a shot count that lead to one known result, fires, and runs the game until a panel shows.
 * Hearts and score are kept in GameDataManager and Commondata, outside the level, so the loops
 * that play several cases call NewGame before each one.
 */
#include <gmock/gmock.h>

#include "board/pieces/fall_effect.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "scenes/services/services.h"
#include "support/play_level.h"

namespace tavrinel {

namespace {

class RefereeTest : public PlayLevelTest {
 protected:
  // Either panel counts, so the tests for shots and for time can share this, and a test that
  // expects no offer rules out both.
  static bool Offered() {
    return board().links.planbuybubble->shown() || board().links.planbuytime->shown();
  }
  static bool Lost() { return board().links.planlose->shown(); }
  static bool Won() { return board().links.planwin->shown(); }
};

// A third 2 shot straight up completes the match and empties the board.
const std::vector<std::string> kPair{"- - - - - 2 2"};
// No two colours match and columns 4 to 10 are free, so a straight shot passes by and clears
// nothing.
const std::vector<std::string> kOutOfTheWay{"1 2 3 4"};

// A goal of 825 has its steps at 275, 550 and 825. Each is tried at the exact score and one below,
// so a strict comparison would fail.
TEST(Stars, AThresholdIsReachedAtEquality) {
  for (const auto& [score, stars] :
       {std::pair{274.0f, 0}, {275.0f, 1}, {549.0f, 1}, {550.0f, 2}, {824.0f, 2}, {825.0f, 3}}) {
    EXPECT_EQ(StarsFor(score, 825), stars);
  }
}

TEST_F(RefereeTest, AWinThrowsTheSpareShotsAndGivesTheHeartBack) {
  // Five shots less the one fired leave the four that kTopRow throws. The other two types throw
  // more than the stock left.
  for (const auto& [type, thrown] : {std::pair{kTopRow, 4}, {kTimed, 12}, {kCeiling, 11}}) {
    SCOPED_TRACE(type);
    NewGame();
    Open({.rows = kPair, .type = type, .shots = 5, .goal = 11});
    Fire(90, 2);
    ASSERT_TRUE(robot::RunUntil(Won));
    EXPECT_EQ(audio().TimesPlayed("shooter_ball_sound"), thrown);
    EXPECT_EQ(Commondata::current_game_star, StarsFor(Commondata::current_Fraction, 550));
    EXPECT_EQ(GameDataManager::Instance()->getHeartNumber(), 5);
    EXPECT_EQ(GameDataManager::Instance()->getLevelNumber(), 7);
    EXPECT_TRUE(FindComponents<Bubble>().empty());
  }
}

TEST_F(RefereeTest, AReplayPaysOnlyForMoreStarsAndPlayingAgainGivesAHeart) {
  const struct { int stored_stars, hearts, coins; } cases[] = {{3, 5, 0}, {1, 4, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored_stars);
    NewGame();
    GameDataManager& data = *GameDataManager::Instance();
    // Progress beyond level 7 makes this win a replay, which must leave the level number at 10.
    data.setLevelNumber(10);
    data.setLevelStar(7, c.stored_stars);
    // A new game has five hearts, so 4 - 5 takes one away and 5 - 5 changes nothing.
    data.AddHeartNumber(c.hearts - 5);
    Open({.rows = kPair, .type = kTopRow, .goal = 11});
    Fire(90, 2);
    ASSERT_TRUE(robot::RunUntil([] { return robot::CanTap("planwin/replay"); }));
    EXPECT_EQ(Commondata::current_game_star, 3);
    EXPECT_EQ(robot::TextOf("winReward"), std::to_string(c.coins));
    robot::Tap("planwin/replay");
    EXPECT_EQ(data.getCoinCountNumber(), 100 + c.coins);
    EXPECT_EQ(data.getLevelStar(7), 3);
    EXPECT_EQ(data.getLevelNumber(), 10);
    // From 4 hearts the shot takes one and the win returns it, which makes 4 again; playing again
    // adds the fifth.
    EXPECT_EQ(data.getHeartNumber(), 5);
  }
}

TEST_F(RefereeTest, OnlyAnAttemptThatTookAHeartGivesOneBack) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    int hearts;
    bool shoots;
    /// The level is lost first, and its video's retry is won.
    bool video_retry;
    // Without a shot 3 stays 3, and a won shot gives 3 - 1 + 1 = 3. In the last case the lost
    // attempt takes the one heart, and the retry's win adds none.
    int hearts_after;
  } cases[] = {{"a board with nothing on it is won at once", {"-"}, 3, false, false, 3},
               {"a board won by a shot", kPair, 3, true, false, 3},
               {"0 hearts, video retry, win", kPair, 1, true, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    GameDataManager& data = *GameDataManager::Instance();
    data.AddHeartNumber(c.hearts - 5);
    if (c.video_retry) {
      StartServices();
      Open({.rows = c.rows, .type = kTopRow, .shots = 1, .goal = 11});
      // Spends the only shot on a colour that cannot match the pair, so the level runs dry and the
      // offer has to be refused before the loss.
      Fire(30, 5);
      robot::TapWhenReady("plan_bubble/refuse");
      robot::TapWhenReady("Interstitial/close");
      robot::TapWhenReady("planlose/video");
      ASSERT_EQ(data.getHeartNumber(), 0);
    } else {
      Load({.rows = c.rows, .type = kTopRow, .goal = 11});
    }
    if (c.shoots) {
      WaitUntilReady();
      Fire(90, 2);
    }
    ASSERT_TRUE(robot::RunUntil(Won));
    // This follows the shot and not the heart: it is also true after the video retry, where the
    // stock stays at 0.
    EXPECT_EQ(board().costCoin, c.shoots);
    EXPECT_EQ(data.getHeartNumber(), c.hearts_after);
  }
}

TEST_F(RefereeTest, ThreeContinuesOfFiveShotsAndThenTheLoss) {
  Open({.rows = {"1 31 31 31 31 32 31"}, .shots = 1});
  Fire(90);
  for (int left = 3; left > 0; --left) {
    ASSERT_TRUE(robot::RunUntil(Offered, 1));
    EXPECT_EQ(robot::TextOf(names::kOffersLeft), std::to_string(left));
    robot::TapWhenReady("plan_bubble/buy");
    for (int shot = 0; shot < 5; ++shot) Fire(90);
  }
  EXPECT_TRUE(robot::RunUntil(Lost, 1));
  // Three purchases at 12 coins leave 64.
  EXPECT_EQ(GameDataManager::Instance()->getCoinCountNumber(), 100 - 3 * 12);
}

/// Counts the fixed steps, after those of the board.
struct StepCounter : Component {
  std::function<void(int)> each;
  // The first call passes 1, which leaves 0 free to mean "not seen yet" in the test below.
  int step = 0;
  void FixedUpdate() override { each(++step); }
};

TEST_F(RefereeTest, OutOfShotsTheOfferWaitsAsManyChecksAsTheGameTypeAllows) {
  const struct {
    GameType type;
    int goal;
    std::vector<std::string> rows;
    // How many checks find the queue dry, counting the one that shows the offer.
    int checks;
  } cases[] = {
      {kTopRow, 11, kOutOfTheWay, 3},
      {kRescue, 99, kOutOfTheWay, 4},
      {kTurningMonster, 1, WheelRows(kPivotMonster), 4},
      {kTurningEnergy, 1, WheelRows(kEnergyCore), 16},
      {kBears, 2, kOutOfTheWay, 1},
      {kBears, 1, kOutOfTheWay, 31},  // the last monster may still be on its way
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", goal " << c.goal);
    NewGame();
    Open({.rows = c.rows, .type = c.type, .shots = 1, .goal = c.goal});
    int dry_from = 0;
    int offered_at = 0;
    board().object().Add<StepCounter>().each = [&](int step) {
      // An empty stock is not enough, since the loaded and the waiting bubble can still be fired.
      const bool dry =
          Commondata::current_bull_number <= 0 && !board().queue._shooter && !board().queue._next;
      if (dry && dry_from == 0) dry_from = step;
      if (Offered() && offered_at == 0) offered_at = step;
    };
    Fire(90, 5);
    ASSERT_TRUE(robot::RunUntil(Offered, 10));
    // The rules are checked every sixth step, the first time within six steps of running dry.
    EXPECT_EQ((offered_at - dry_from) / 6 + 1, c.checks);
  }
}

TEST_F(RefereeTest, TheClockStartsAtTheFirstShotAndASecondLastsSixtySteps) {
  Open({.rows = kOutOfTheWay, .type = kTimed, .goal = 10});
  // A wait longer than the whole level would use up the time if the clock ran from the start.
  robot::Run(20);
  const double start = game_clock().now();
  Fire(90);
  ASSERT_TRUE(robot::RunUntil(Offered));
  // Ten seconds of sixty steps are 600 steps, and at 0.02 s a step they take 12 s.
  EXPECT_NEAR(game_clock().now() - start, 12, 0.15);
  EXPECT_EQ(audio().TimesPlayed("daojishi"), 10);
}

TEST_F(RefereeTest, TheCeilingSinksFiveASecondAndEndsTheLevelWithoutAnOffer) {
  Open({.rows = kOutOfTheWay, .type = kCeiling});
  Fire(90);
  const float top = board()._boundRect.top();
  robot::Run(10);
  EXPECT_NEAR(board()._boundRect.top(), top - 50, 0.5f);
  EXPECT_TRUE(robot::RunUntil(Lost, 200));
  EXPECT_GT(audio().TimesPlayed("pressAlert"), 0);
  EXPECT_FALSE(Offered());
}

TEST_F(RefereeTest, MonstersLeftOverAnEmptyBoardLoseTheLevelWithoutAnOffer) {
  Open({.rows = kPair, .type = kBears, .shots = 1, .goal = 2});
  Fire(90, 2);
  // The loss is held back for more than three seconds after the shot, and the next second must
  // bring it.
  robot::Run(3);
  EXPECT_FALSE(Lost() || Offered());
  robot::Run(1);
  EXPECT_TRUE(Lost());
}

TEST_F(RefereeTest, TheMusicIsThatOfTheLevelJustLoaded) {
  Load({.rows = kPair, .type = kRescue});
  EXPECT_EQ(audio().TimesPlayed("gamebg_save"), 1);
  EXPECT_EQ(audio().TimesPlayed("gamebg_jishi"), 0);
}

TEST_F(RefereeTest, NothingOfOneAttemptReachesTheNext) {
  const TestLevel level{.rows = {"1 1 1 1 1 2 2", "3 3 3 3", "4 4"}, .type = kTopRow, .goal = 6};
  // Cuts the win off at three moments, so that effects and panels at different stages get a chance
  // to leak into the new attempt.
  for (const float into_the_win : {0.3f, 4.6f, 6.0f}) {
    SCOPED_TRACE(into_the_win);
    NewGame();
    Open(level);
    Fire(88, 2);
    ASSERT_TRUE(robot::RunUntil([] { return board().iswinorlose; }));
    robot::Run(into_the_win);
    board().LoadNextLevel();
    // Long enough for anything left running by the win to show itself.
    robot::Run(20);

    EXPECT_TRUE(board().ReadyToFire());
    EXPECT_FALSE(Won());
    EXPECT_EQ(Rows(), level.rows);
    EXPECT_EQ(Commondata::current_Fraction, 0);
    // The rows hold 7 + 4 + 2 bubbles, and the loaded and the waiting one make the other two.
    EXPECT_EQ(FindComponents<Bubble>().size(), 13u + 2);
    EXPECT_TRUE(FindComponents<FallEffect>().empty());
    for (const Object* marker : board().scroll.top_nume) EXPECT_EQ(marker->scale().x, 1);
  }
}

TEST_F(RefereeTest, ABadLevelFileSendsThePlayerBackWithAllHearts) {
  Load({.rows = {"1 x"}});
  robot::Run(1);
  EXPECT_EQ(scene().name(), "MainMenuScene");
  EXPECT_EQ(GameDataManager::Instance()->getHeartNumber(), 5);
}

}  // namespace

}  // namespace tavrinel
