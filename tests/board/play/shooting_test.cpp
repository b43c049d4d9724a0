/*
 * Pulls and releases shots on small boards and checks where they land, what they cost and when a
 * pull is refused. Release lets go and leaves the shot in flight, while Fire goes on until it has
 * landed, though the board may still be sliding then; tests that need a settled board call
 * WaitUntilReady. The stock, the boosters and the streak carry over from shot to shot, so later
 * expectations in a test build on the earlier shots.
 */
#include <gmock/gmock.h>

#include "board/state/game_data_manager.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"

namespace tavrinel {

namespace {

using testing::ElementsAre;
using ShootingTest = PlayLevelTest;

// The two corners differ in colour and leave the ceiling open between them, so a shot can park
// there without a match.
const TestLevel kCorners{.rows = {"1 - - - - - - - - - 2"}};

int ShotsFired() { return GameDataManager::Instance()->getShootNumber(); }

TEST_F(ShootingTest, AShotParksAtTheCeilingOrUnderWhatItHitsAndCostsOneHeartInAll) {
  Open(kCorners);
  Fire(90, 3);
  Fire(90, 4);
  // The second shot meets the first head on and may settle on either side of it, because odd rows
  // are shifted by half a cell. The pattern therefore leaves its column open.
  EXPECT_THAT(Rows(), ElementsAre("1 - - - - 3 - - - - 2", testing::EndsWith("- 4")));
  EXPECT_EQ(GameDataManager::Instance()->getHeartNumber(), 4);
  EXPECT_EQ(robot::TextOf("ShootBallNumber"), "27");
}

TEST_F(ShootingTest, ABankShotComesOffTheWallAndAFlatAimIsClamped) {
  Open(kCorners);
  Fire(45, 3);
  EXPECT_EQ(audio().TimesPlayed("reboundClip"), 1);
  EXPECT_THAT(Rows(), ElementsAre("1 - - 3 - - - - - - 2"));
  Fire(175);
  EXPECT_EQ(board().aiming._shootingAngle, 160);
}

TEST_F(ShootingTest, OnlyAPullOfTwentyFiveFires) {
  Open(kCorners);
  // The counts are totals for the whole test. The pull of -60 is long enough but goes the wrong
  // way.
  for (const auto& [length, shots] : {std::pair{24.9f, 0}, {-60.0f, 0}, {25.1f, 1}}) {
    robot::Drag(PullPoint(90, 0), PullPoint(90, length));
    EXPECT_EQ(ShotsFired(), shots);
  }
}

TEST_F(ShootingTest, ThePocketFiresOnlyFromAPressItAcceptedWhileTheGameRunsAndIsSettled) {
  Open(kCorners);
  Fire(90);  // leaves a full pull behind
  WaitUntilReady();
  const std::pair<bool*, bool> hindrances[] = {{&Commondata::game_is_pause, true},
                                               {&board().isGuide, true},
                                               {&board().iswinorlose, true},
                                               {&board().scroll.ball_is_move, false}};
  // The flag is set to its hindering value, which for ball_is_move is false. A whole pull is tried
  // under it, then a press under it with the release after it has lifted, then the reverse. None
  // of them may fire.
  for (const auto& [flag, value] : hindrances) {
    *flag = value;
    Release(80);
    robot::Press(PullPoint(80));
    *flag = !value;
    robot::Release();

    robot::Press(PullPoint(80));
    *flag = value;
    robot::Release();
    *flag = !value;
  }
  EXPECT_EQ(ShotsFired(), 1);
  // A plain pull still works, so the refused ones have left nothing locked.
  Fire(80);
  EXPECT_EQ(ShotsFired(), 2);
}

TEST_F(ShootingTest, TheAimLineEndsAtTheBoardAndGoesWithTheFinger) {
  Open({.rows = {"1 1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2", "3 3 3 3 3 3 3 3 3 3 3",
                 "1 1 1 1 1 1 1 1 1 1", "2 2 2 2 2 2 2 2 2 2 2"}});
  const auto dots = [] {
    return scene().FindAll([](const Object& object) { return object.name == "LineQiu(Clone)"; });
  };
  robot::Press(PullPoint(90));
  robot::Run(1);
  // With no dots the loop below would pass without checking anything.
  EXPECT_GT(dots().size(), 10u);
  // Row 4 is the deepest of the five, and the line has to end below its centres.
  for (const Object* dot : dots()) EXPECT_LT(dot->position().y, board().CellPosition({4, 5}).y);
  robot::Release();
  EXPECT_TRUE(dots().empty());
}

TEST_F(ShootingTest, AShotThatFliesForTenSecondsIsLost) {
  Open(kCorners);
  Release(90);
  Commondata::Combo_number = 2;
  // A level heading keeps the shot between the walls, away from the bubbles above, so that time
  // alone can end the flight.
  board().flight._dx = 1;
  board().flight._dy = 0;
  robot::Run(9.8f);
  EXPECT_TRUE(board().flight._fired);
  robot::Run(0.4f);
  EXPECT_TRUE(board().ReadyToFire());
  EXPECT_EQ(Commondata::Combo_number, 0);
}

TEST_F(ShootingTest, AShotUpAShaftDeeperThanThirteenRowsLandsUnderWhatTopsIt) {
  // Column 5 is open from row 16 up to row 1, and row 0 is full.
  const std::string even = "2 2 2 2 2 - 2 2 2 2 2";
  // An odd row is shifted by half a cell, so both of its cells next to column 5 must be open for
  // the shaft to go through.
  const std::string odd = "2 2 2 2 - - 2 2 2 2";
  std::vector<std::string> rows{"3 3 3 3 3 3 3 3 3 3 3"};
  for (int row = 1; row <= 16; ++row) rows.push_back(row % 2 == 0 ? even : odd);
  Open({.rows = rows});
  const int bubbles = board()._grid.Count();
  const int shots = Commondata::current_bull_number;
  // Taken before firing, because after the landing the queue's _shooter is another bubble.
  const Ref<Bubble> shot = board().queue._shooter;
  // Colour 1 matches neither the walls of 2 nor the roof of 3, so the shot must stay and raise the
  // count by one.
  Fire(90, 1);
  EXPECT_EQ(Commondata::current_bull_number, shots - 1);
  EXPECT_EQ(board()._grid.Count(), bubbles + 1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->store(), &board()._grid);
  EXPECT_EQ(shot->row, 1);
}

TEST_F(ShootingTest, TheBoardKeepsItsDeepestRowAtOneHeight) {
  std::vector<std::string> rows(12, "- - - - - 31");
  rows.insert(rows.end(), {"- - - - - 2", "- - - - 2 2"});
  Open({.rows = rows});
  EXPECT_NEAR(board().CellPosition({13, 0}).y, 18, 0.01f);
  Fire(90, 2);
  // The match has removed rows 12 and 13, and the board is still sliding until row 11 takes their
  // height.
  EXPECT_FALSE(board().ReadyToFire());
  WaitUntilReady();
  EXPECT_NEAR(board()._grid.Get(11, 5)->position().y, 18, 0.01f);
}

TEST_F(ShootingTest, SwappingAndBoostersPutTheColoursBack) {
  GameDataManager::Instance()->setNativeNumCleanBull(2);
  Open(kCorners);
  ShooterQueue& queue = board().queue;
  LoadShot(5);
  const BubbleType waiting = queue._next->type;
  queue.ExchangeBull();
  EXPECT_EQ(queue._shooter->type, waiting);
  EXPECT_EQ(queue._next->type, 5);

  queue.ExchangeShootBull(kCleanShot);
  // A loaded booster blocks the swap, so the count below stays at the one real swap.
  queue.ExchangeBull();
  EXPECT_EQ(queue._shooter->type, kCleanShot);
  EXPECT_EQ(GameDataManager::Instance()->getExchangeNumber(), 1)
      << "the refused swap is not counted";
  // Choosing the same booster again puts it away and brings the colour back. Both are still in
  // stock, as a booster is paid for when it is fired.
  queue.ExchangeShootBull(kCleanShot);
  EXPECT_EQ(queue._shooter->type, waiting);
  EXPECT_EQ(GameDataManager::Instance()->getNumCleanBull(), 2);

  queue.ExchangeShootBull(kCleanShot);
  Fire(90);
  EXPECT_EQ(GameDataManager::Instance()->getNumCleanBull(), 1);
  // In the first test two ordinary shots brought the counter from 29 to 27. The booster takes
  // nothing from that stock.
  EXPECT_EQ(Commondata::current_bull_number, 29);
}

TEST_F(ShootingTest, APullBegunInTheSwapsPauseFiresOnceThePauseIsOver) {
  struct Case {
    float gap;  // from the tap on the waiting bubble to the press on the pocket
    float angle;
  };
  for (const auto& [gap, angle] : {Case{0.05f, 60}, {0.15f, 75}, {0.25f, 110}, {0.5f, 130}}) {
    NewGame();
    Open(kCorners);
    const int shots_left = Commondata::current_bull_number;
    const BubbleType waiting = board().queue._next->type;
    robot::Tap("Exchange");
    EXPECT_EQ(board().queue._shooter->type, waiting);
    robot::Run(gap);
    robot::Press(PullPoint(angle, 0));
    robot::MoveTo(PullPoint(angle));
    // Holding on makes even the press at 0.05 s end 0.4 s after the swap, when the pause is over.
    robot::Run(0.35f);
    robot::Release();

    const std::string press = "a press " + std::to_string(gap) + " s after the swap";
    EXPECT_TRUE(board().flight._fired) << press;
    EXPECT_EQ(Commondata::current_bull_number, shots_left - 1) << press;
    // During the flight the shot is still the queue's _shooter, so its heading can be read from
    // two positions.
    const Bubble& shot = *board().queue._shooter;
    EXPECT_EQ(shot.type, waiting) << press;
    const Vec2 from = shot.position();
    robot::Run(0.1f);
    const Vec2 way = glm::normalize(shot.position() - from);
    // Unit vectors 0.01 apart differ by about 0.6 degrees.
    EXPECT_LT(glm::distance(way, Direction(angle)), 0.01f) << press;
  }
}

TEST_F(ShootingTest, NeitherTheSwapsTapNorAPullLetGoInItsPauseFires) {
  Open(kCorners);
  const int shots_left = Commondata::current_bull_number;
  const BubbleType shooter = board().queue._shooter->type;
  robot::Tap("Exchange");
  // Lets the first swap's pause run out, so the second tap is accepted and the pull below falls
  // into a fresh pause.
  robot::Run(1);
  robot::Tap("Exchange");
  EXPECT_EQ(board().queue._shooter->type, shooter) << "swapped twice";
  robot::Run(0.05f);
  robot::Press(PullPoint(60, 0));
  robot::MoveTo(PullPoint(60));
  robot::Release();
  robot::Run(1);
  EXPECT_FALSE(board().flight._fired);
  EXPECT_EQ(Commondata::current_bull_number, shots_left);
  EXPECT_EQ(ShotsFired(), 0);
}

TEST_F(ShootingTest, TheShooterKeepsTheWaitingColourOnlyWhileTheBoardHasIt) {
  Open({.rows = {"1 2 1 2 1 2"}});
  for (const auto& [cell, waiting, kept] :
       {std::tuple{Index{1, 0}, Color2, true}, {Index{1, 4}, Color5, false}}) {
    // Set before the landing, which moves the waiting bubble up to the launcher. Colour 4 matches
    // nothing here, so the board keeps its 1s and 2s; 5 is not on it and must be replaced.
    board().queue._next->Become(waiting);
    Land(cell, 4);
    EXPECT_EQ(board().queue._shooter->type == waiting, kept) << waiting;
  }
}

TEST_F(ShootingTest, TheStockWarnsAtTenAndItsLastShotStillEarnsTheStreaksReward) {
  const std::string roof = "31 31 31 31 31 31 31 31 31 31 31";
  Open({.rows = {roof, "1 1 31 2 2 31 3 3 31 31", "- - 31 - - - 31 - - 31", "4 4 31 5 5 31 6 6 31"},
        .shots = 11});
  EXPECT_EQ(audio().TimesPlayed("reciprocal_tenball"), 1);  // the first load left ten

  // Each cell touches a pair of its colour, so five landings make five matches in a row.
  const std::pair<Index, int> matches[] = {
      {{2, 1}, 1}, {{2, 4}, 2}, {{2, 7}, 3}, {{4, 1}, 4}, {{4, 4}, 5}};
  for (const auto& [cell, color] : matches) {
    // The fourth match uses the loaded bubble and the fifth the waiting one, with nothing to
    // refill the queue. What stands on the launcher afterwards can only be the reward.
    if (color == 4) Commondata::current_bull_number = 0;  // the waiting bubble is the last shot
    Land(cell, color);
  }
  ASSERT_TRUE(board().queue._shooter);
  EXPECT_EQ(board().queue._shooter->type, kRangeShot);
  EXPECT_FALSE(board().queue._next);

  Fire(90);
  EXPECT_FALSE(board().queue._shooter);
  EXPECT_TRUE(robot::RunUntil([] { return Commondata::game_is_pause; }));
}

TEST_F(ShootingTest, ABobbingShooterComesBackWithThePocket) {
  Open(kCorners);
  // The first pass loads the booster and the second, with the same call, puts it away again.
  for (const char* shooter : {"the booster", "the colour that it had put aside"}) {
    board().queue.ExchangeShootBull(kCleanShot);
    robot::Press(PullPoint(90));
    robot::Run(0.3f);
    EXPECT_LT(glm::distance(board().queue._shooter->position(), G::_shoot_point), 0.01f) << shooter;
    // Going back to no pull at all means that the release does not fire, and the second pass still
    // has its shooter.
    robot::MoveTo(PullPoint(90, 0));
    robot::Release();
  }
}

TEST_F(ShootingTest, TheStartRewardEndsOnTheLauncherAndLeavesNoTwin) {
  Load(kCorners);
  // Given straight after Load, before the board is ready, so the reward has to fit in with the
  // first loading.
  board().queue.RewardSpecialBall();
  WaitUntilReady();
  EXPECT_EQ(board().queue._shooter->type, kRangeShot);
  // The two corners, the loaded and the waiting bubble make four; a twin would be a fifth.
  EXPECT_EQ(FindComponents<Bubble>().size(), 4u);
}

}  // namespace

}  // namespace tavrinel
