/*
 * Checks what a landed shot does to a board: each test opens a small board written as rows of
 * piece codes, lands shots in chosen cells and compares what is left. A table covers the rules
 * that show in the final rows, the score and the rescue count. The tests after it follow effects
 * that need time or more than one shot, such as flying pictures, sounds, splatters, hopping clouds
 * and turning boards, and most of them run frames with robot::Run before they look. Scores and
 * sound counts are shared state, so a loop that counts sounds calls NewGame before each Open.
 */
#include <gmock/gmock.h>

#include "board/pieces/obstacles.h"
#include "board/pieces/turning_board.h"
#include "board/state/game_data_manager.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"
#include "ui/tutorial/lessons.h"

namespace tavrinel {

namespace {

using testing::ElementsAre;
using RulesTest = PlayLevelTest;
using Lines = std::vector<std::string>;

// Eleven pieces fill row 0 from wall to wall, so that whatever a case puts in row 1 has something
// to hang from and does not drop for want of support.
const std::string kRoof = "31 31 31 31 31 31 31 31 31 31 31";

// One board, one shot and the expected result. In a line, codes are separated by spaces and "-" is
// an empty cell.
struct Case {
  const char* what;
  Lines before;
  // Row and column, counted from zero with the roof as row 0, so {1, 2} is the third cell of the
  // first line. Even rows hold eleven cells and odd rows ten, set half a cell in: cell {1, c}
  // touches {0, c} and {0, c + 1}, while {2, c} touches {1, c - 1} and {1, c}.
  Index landing;
  int shot;
  // Empty cells at the end of a line and empty lines at the bottom are left out, so an empty list
  // means that nothing but the roof remains.
  Lines after;
  // The exact total for the shot. In the second case the shot and two 2s match for 3 * 100, and
  // the 4 and 5 below them drop for 2 * 200, which makes 700. Cases that leave it at 0 assert that
  // nothing was scored.
  int score = 0;
  // Counts animals, not cells. In the last case four cells drop, which scores 4 * 200, but they
  // are two animals: the 51 alone, and the 55 together with its two 58s.
  int rescued = 0;
};

// Every board has a roof in row 0 that is left out here, so the first line is row 1.
// clang-format off
const Case kCases[] = {
  {"two do not match", {"1 2"}, {1, 2}, 2, {"1 2 2"}},
  {"three match, and what hung from them drops", {"2 2", "4 5"}, {1, 2}, 2, {}, 3 * 100 + 2 * 200},
  {"a rope bubble matches its colour", {"83 3"}, {1, 2}, 3, {}, 300},
  {"a cloud does not", {"3 63"}, {2, 0}, 3, {"3 63", "3"}},
  {"a match unwraps and recolours", {"27 2 2 - 33"}, {1, 3}, 2, {"1 - - - 2"}, 300},
  {"a vortex swallows the shot", {"32"}, {1, 1}, 1, {"32"}},
  {"a vortex beside a match finds nothing left to swallow", {"2 2 - 32"}, {1, 2}, 2, {"- - - 32"}, 300},
  {"ice goes with the shot", {"37 2"}, {2, 0}, 1, {"- 2"}},
  {"a range bomb takes its neighbours", {"1 2 3 4", "- - 34"}, {3, 1}, 5, {"1 - - 4"}},
  {"a bomb beside the shot acts first, and the walk ends at a cell that it emptied", {"1 5 37 31", "1 34 - 37", "- 5"}, {2, 2}, 2, {"- - 37 31"}},
  {"an adder reached after a bomb adds nothing", {"1 5 31 31", "1 34 - 36"}, {2, 2}, 4, {"- - 31 31", "- - - 36"}},
  {"a bomb that reaches one cell of a cage frees the whole animal", {"1 57 57 31 31 31", "- 57 56 57 34", "- 57 57"}, {2, 5}, 2, {"1 - - - - 31"}, 0, 1},
  {"a row bomb sets off a range bomb", {"1 2 3 4 5", "35 6 6 6 34"}, {3, 0}, 5, {"1 2 3"}, 150},
  {"an adder fills its ring, within the walls", {"2", "36"}, {3, 0}, 4, {"2", "36 4", "4"}},
  {"lightning strikes its colour in the lowest ten rows only", {"1 31", "1 31", "1 31", "1 31", "1 31", "1 31", "1 31", "1 31", "1 31", "1 31", "1 31", "- - - 46 - 1"}, {12, 4}, 1, {"1 31", "1 31", "- 31", "- 31", "- 31", "- 31", "- 31", "- 31", "- 31", "- 31", "- 31"}, 0},
  {"only the first adder acts", {"1 1 1 1 1", "- 36 - 36"}, {2, 2}, 4, {"1 1 1 1 1", "4 36 4 36", "4 4"}},
  {"lightning takes the shot's colour", {"1 2 1 46 - 1"}, {1, 4}, 1, {"- 2"}},
  {"a left eruption spares animals", {"1 51 - 41"}, {1, 4}, 2, {"38 51 38 38 2"}},
  {"a right eruption stops at the wall", {"- - - - - - - - 42"}, {1, 7}, 2, {"- - - - - - - 2 38 38"}},
  {"an eruption sets off the last bomb only", {"34 1 1 43 1 1 34"}, {2, 3}, 2, {"- - 38 38 38 38 34", "- - - 2"}},
  {"an eruption at the wall still sets off a bomb there", {"34 41 31"}, {2, 2}, 2, {"- - 31", "- - 2"}},
  {"an oblique eruption stops at the wall", {"31 31 31 31 31 31 31 31 31 31", "- - - - - - - - - 31", "- - - - - - - - - 45"}, {3, 8}, 2, {"31 31 31 31 31 31 31 31 31 31", "- - - - - - - - - 31 38", "- - - - - - - - 2 38"}},
  {"an oblique eruption freezes anything", {"1 1 51", "- - 1 2", "- - 1 44"}, {3, 4}, 2, {"1 1 38", "- - 1 38", "- - 1 38 2"}},
  {"the clean shot clears a strip", {"1 2 3", "4 5 6 1"}, {3, 1}, 11, {"1 - 3", "4 - - 1"}},
  {"the clean shot's strip reaches ten rows up", {"1", "2", "1", "2", "1", "2", "1", "2", "1", "2", "1"}, {12, 0}, 11, {"1", "2"}},
  {"the rainbow takes each group it touches", {"1 1 2 2 3"}, {2, 2}, 12, {"- - - - 3"}},
  {"the rainbow leaves cages and bounce boards alone", {"31 1 58 58", "- 70 - 55", "- 69"}, {2, 2}, 12, {"31 - 58 58", "- 70 - 55", "- 69"}},
  {"the range shot reaches two cells", {"1 1 1 1 1 1", "2 2 2 2 2 2", "3 3 - 3 3 3"}, {3, 2}, 13, {"1 - - - 1 1", "2 - - - - 2", "- - - - - 3"}},
  {"the range shot reaches two rows below too", {"1 1 1 1 1 1 1", "2 2 2 - 2 2 2", "3 3 3 3 3 3 3", "4 4 4 4 4 4 4", "5 5 5 5 5 5 5"}, {2, 3}, 13, {"1 - - - - 1 1", "2 - - - - - 2", "3 - - - - 3 3", "4 4 - - - 4 4", "5 5 5 5 5 5 5"}},
  {"the row shot", {"1 2 3", "4 5 - 1"}, {2, 2}, 14, {"1 2 3"}},
  {"a windmill goes whole", {"1 49 49", "- 49 48 49", "- 49 49"}, {3, 0}, 14, {"1"}},
  {"a bounce board goes whole", {"70 1", "- 69"}, {2, 0}, 14, {"- 1"}},
  {"an energy track goes whole", {"1 73", "- 74", "- 75"}, {3, 0}, 14, {"1"}},
  {"half a piece goes too", {"1 76", "- 71"}, {1, 2}, 14, {}, 150},
  {"a big cage is one rescue", {"1 57 57", "- 57 56 57", "- 57 57"}, {3, 0}, 14, {"1"}, 0, 1},
  {"a middle cage is one rescue", {"1 1 1", "- 58 58", "- 55", "- 2"}, {2, 0}, 14, {"1 1 1"}, 150, 1},
  {"a middle cage at the wall of an odd row goes whole from its animal", {"31 31 31", "58 58 31", "55"}, {3, 1}, 14, {"31 31 31", "- - 31"}, 0, 1},
  {"an energy core is a plain piece outside its own board", {"2 2", "- 50"}, {1, 2}, 2, {}, 300 + 200},
  {"dropped animals are rescued", {"2 2", "51 58 58", "- 55"}, {1, 2}, 2, {}, 300 + 4 * 200, 2},
};
// clang-format on

TEST_F(RulesTest, EachPieceFollowsItsRule) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Lines rows{kRoof};
    rows.insert(rows.end(), c.before.begin(), c.before.end());
    Open({.rows = rows});
    Land(c.landing, c.shot);
    rows = Rows();
    EXPECT_EQ(Lines(rows.begin() + 1, rows.end()), c.after);
    // The loop does not call NewGame, so these exact values also rely on Open starting the score
    // and the rescue count from zero again.
    EXPECT_EQ(Commondata::current_Fraction, c.score);
    EXPECT_EQ(board().referee.Target_current_number, c.rescued);
  }
}

TEST_F(RulesTest, APartnerCellOutsideTheBoardIsSkipped) {
  // There is no roof here: row 0 is the whole board, and the shot fills its one gap, in column 9.
  // Pieces that span several cells stand alone, so the places where their other parts would be are
  // empty or lie outside the grid. The sweep must still clear everything, and the 55 and the 56
  // give the two rescues.
  Open({.rows = {"69 92 74 55 94 78 56 72 48 - 77"}});
  Land({0, 9}, kRowShot);
  EXPECT_EQ(board()._grid.Count(), 0);
  EXPECT_EQ(board().referee.Target_current_number, 2);
}

/// The clones of a template that are on the board now.
std::vector<Object*> Clones(std::string_view name) {
  // The whole name is compared, so a template whose name merely begins the same way is not
  // counted.
  const std::string clone = std::string(name) + "(Clone)";
  return scene().FindAll([&](const Object& object) { return object.name == clone; });
}

TEST_F(RulesTest, AFreedAnimalFliesFromWhereItWasTakenAndOnlyACageThatBreaksIsHeard) {
  struct Case {
    const char* what;
    Lines rows;
    Index landing;
    int shot;
    // The cell where the flying picture must start. For the big cage it is the filler {2, 3}
    // beside the bomb at {2, 4}, not the cell {2, 2} that holds the 56.
    Index from;
    const char* picture;
    // How often "savedog" is heard. A dropped small cage counts as one that breaks, but a dropped
    // middle cage does not.
    int savedogs;
  };
  const Case cases[] = {
      {"a bomb breaks a big cage at a filler",
       {kRoof, "1 57 57 31 31 31", "- 57 56 57 34", "- 57 57"},
       {2, 5},
       2,
       {2, 3},
       "SaveSevenImage",
       1},
      {"a middle cage drops",
       {kRoof, "2 2", "- 58 58", "- 55"},
       {1, 2},
       2,
       {3, 1},
       "SaveThreeImage",
       0},
      {"a small cage drops", {kRoof, "2 2", "- 51"}, {1, 2}, 2, {2, 1}, "SaveOne", 1},
      {"a middle cage in the lowest row is freed by its drop",
       {kRoof, "31 31 31", "- 58 58", "- 55"},
       {2, 3},
       kRowShot,
       {3, 1},
       "SaveThreeImage",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    Open({.rows = c.rows});
    // Read before the shot lands, because landing empties the cell and the bubble can no longer be
    // asked for its place.
    const Vec2 from = board()._grid.Get(c.from)->position();
    Land(c.landing, c.shot);
    const std::vector<Object*> flyers = Clones(c.picture);
    ASSERT_EQ(flyers.size(), 1);
    EXPECT_LT(glm::distance(flyers[0]->position(), from), 0.1f);
    EXPECT_EQ(audio().TimesPlayed("savedog"), c.savedogs);
    EXPECT_EQ(board().referee.Target_current_number, 1);
    // Two seconds are enough for the flight to end. The picture must then be gone, and its arrival
    // is heard once, counted from the NewGame of this case.
    robot::Run(2);
    EXPECT_TRUE(Clones(c.picture).empty());
    EXPECT_EQ(audio().TimesPlayed("moveToPoint"), 1);
  }
}

TEST_F(RulesTest, EachCellClearedFromTheTopRowSendsAMarkerInTurn) {
  // The shot joins the two 2s, so three cells of row 0 are cleared. Two markers are out after a
  // tenth of a second and the third after two tenths, which shows that they start one after
  // another. Each arrival plays "moveToPoint", hence three sounds at the end.
  Open({.rows = {"2 2 - 3 3", "3 3 3 3"}, .type = kTopRow, .goal = 11});
  Land({0, 2}, 2);
  const auto markers = [] { return Clones("SavaAnimation_dogbone2").size(); };
  robot::Run(0.1f);
  EXPECT_EQ(markers(), 2);
  robot::Run(0.1f);
  EXPECT_EQ(markers(), 3);
  robot::Run(2);
  EXPECT_EQ(markers(), 0);
  EXPECT_EQ(audio().TimesPlayed("moveToPoint"), 3);
}

TEST_F(RulesTest, ALaserLosesItsBeamWithEitherEnd) {
  Open({.rows = {kRoof, "31 91 - 31 31 92 34"}});
  // The shot touches the bomb 34 at {1, 6}, which takes the 92 beside it. The 91 at {1, 1}
  // survives, but its beam must go.
  Land({2, 7}, 2);
  robot::Run(1);
  const Bubble* emitter = board()._grid.Get(1, 1);
  ASSERT_TRUE(emitter);
  EXPECT_EQ(emitter->type, Color91);
  EXPECT_TRUE(FindComponents<LaserControl>().empty());
  EXPECT_FALSE(board()._grid.Get(1, 5));

  // The row shot lands in the gap beside the surviving 91 and clears row 1. The holes in the roof
  // at columns 6 and 7 are older: the bomb at {1, 6} touched exactly those two cells.
  Land({1, 2}, kRowShot);
  robot::Run(1);
  EXPECT_THAT(Rows(), ElementsAre("31 31 31 31 31 31 - - 31 31 31"));
}

TEST_F(RulesTest, PopsAtTheEdgesOfTheViewLeaveSplattersButNotOnATurningBoard) {
  struct Case {
    const char* what;
    Lines rows;
    Index landing;
    int type;
    // Three for each popped bubble that qualifies. A match of three in view at the top gives 9,
    // while at the wall of row 2 just the bubble in column 0 counts and gives 3.
    int splatters;
  };
  // Adds full rows below to push the match up and away from the lowest row. With 8 rows added
  // under row 1, the lowest is row 9 and the match is eight rows above it. With 9 added under row
  // 0 the match is nine rows up and leaves no splatters, not even for its bubble at the wall.
  const auto above = [](Lines top, int rows_below) {
    top.resize(top.size() + rows_below, "31 31 31 31 31 31 31 31 31 31");
    return top;
  };
  const Lines spoke = {"- - - - 2 2", "- - - - 31", "- - - - 31", "- - - - 31", "- - - - 31 50",
                       "- - - - 31",  "- - - - 31", "- - - - 31", "- - - - 31"};
  const Case cases[] = {
      {"the top row of a shallow board", {"2 2 - 1"}, {0, 2}, kRescue, 9},
      {"the top row of a deep board", above({"2 2 - 1"}, 9), {0, 2}, kRescue, 0},
      {"the wall of an even row", {kRoof, "31", "2 2 - 1"}, {2, 2}, kRescue, 3},
      {"eight rows above the lowest", above({kRoof, "31 31 31 2 2"}, 8), {1, 5}, kRescue, 9},
      {"a board that stands still", spoke, {0, 6}, kRescue, 9},
      {"the same board turning", spoke, {0, 6}, kTurningEnergy, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewGame();
    Open({.rows = c.rows, .type = c.type});
    Land(c.landing, 2);
    robot::Run(0.5f);
    EXPECT_EQ(Clones("SplashEffect").size(), c.splatters);
  }
}

TEST_F(RulesTest, SnowTakesTwoShots) {
  Open({.rows = {"38 1"}});
  // The shot vanishes with each hit, so {1, 0} is free for the second one. Cracked snow still
  // reads as 38, and the first hit shows just in the fact that the next one clears the cell.
  Land({1, 0}, 2);
  EXPECT_THAT(Rows(), ElementsAre("38 1"));
  Land({1, 0}, 2);
  EXPECT_THAT(Rows(), ElementsAre("- 1"));
}

TEST_F(RulesTest, OnlyTheCentreEruptionMakesCrackedSnowWhole) {
  for (const auto& [emitter, hits] : {std::pair{"43", 2}, {"41", 1}}) {
    SCOPED_TRACE(emitter);
    Open({.rows = {kRoof, std::string("38 31 31 38 ") + emitter}});
    // Cell {2, 3} touches the snow at {1, 3} but not the emitter at {1, 4}, so this shot cracks
    // the snow from level 2 to level 1. The next one, at {2, 5}, touches the emitter and not the
    // snow.
    Land({2, 3}, 2);
    ASSERT_TRUE(board()._grid.Get(1, 3)) << "the first eruption broke the snow";
    ASSERT_EQ(board()._grid.Get(1, 3)->current_level, 1);
    Land({2, 5}, 2);
    ASSERT_TRUE(board()._grid.Get(1, 3)) << "the second eruption broke the snow";
    const Bubble& snow = *board()._grid.Get(1, 3);
    EXPECT_EQ(snow.type, kSnow);
    EXPECT_EQ(snow.current_level, hits);
    // The picture must follow the level: whole snow and cracked snow have the same type and differ
    // in their sprite.
    EXPECT_EQ(snow.object().Get<Sprite>()->path(),
              std::string_view(hits == 2 ? "bubbles/bubble_38" : "bubbles/bubble_38_0"));
  }
}

TEST_F(RulesTest, SweepsOfATurningBoardLeaveItsPivot) {
  struct Case {
    int type;
    int pivot;
    Index landing;
    int shot;
  };
  for (const Case& c : {Case{kTurningMonster, kPivotMonster, {4, 2}, kRowShot},
                        {kTurningMonster, kPivotMonster, {7, 5}, kCleanShot},
                        {kTurningEnergy, kEnergyCore, {4, 2}, kRowShot},
                        {kTurningEnergy, kEnergyCore, {7, 5}, kCleanShot}}) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.shot);
    NewGame();
    Open({.rows = WheelRows(c.pivot), .type = c.type});
    Land(c.landing, c.shot);
    const Bubble* pivot = board()._grid.Get(kPivotCell);
    ASSERT_TRUE(pivot);
    EXPECT_EQ(pivot->type, c.pivot);
    // The cell right beside the pivot is empty, so the sweep did come this far and passed over the
    // pivot instead of missing it.
    EXPECT_FALSE(board()._grid.Get(4, 6));
  }
}

TEST_F(RulesTest, ShotCountersChangeTheStockButNeverBelowZero) {
  Open({.rows = {"39 1 40 1 40"}, .shots = 3});
  // The stock goes 3, 5, 2, 0. The first 40 lowers it by three, and the same step from 2 would end
  // at -1, so the last value shows the floor.
  for (const auto& [col, left] : {std::pair{0, 5}, {2, 2}, {4, 0}}) {
    Land({1, col}, 2);
    robot::Run(1.2f);
    EXPECT_EQ(robot::TextOf("ShootBallNumber"), std::to_string(left));
  }
}

TEST_F(RulesTest, TheFifthMatchInARowEarnsARewardShotAndStartsAgain) {
  // A timed level's reward is the row shot, any other's the range shot; the first two levels give
  // none.
  for (const auto& [type, goal, number, reward] : {std::tuple{kRescue, 99, 7, kRangeShot},
                                                   {kTimed, 60, 7, kRowShot},
                                                   {kRescue, 99, 3, kRangeShot},
                                                   {kRescue, 99, 2, None}}) {
    SCOPED_TRACE(testing::Message() << "type " << type << ", level " << number);
    NewGame();
    // The lessons of a level are marked as shown before it opens, so that they do not come up
    // during the shots. Not every level has one, hence the test for null.
    if (const Lesson* lesson = LessonOf(number)) {
      MarkPageShown(lesson->page);
      MarkPageShown(lesson->second_page);
    }
    Open({.rows = {kRoof, "1 1 31 2 2 31 3 3 31 31", "- - 31 - - - 31 - - 31",
                   "4 4 31 5 5 31 6 6 31"},
          .type = type,
          .goal = goal,
          .number = number});
    // Each shot lands under the gap between two bubbles of its own colour: {2, 1} touches the 1s
    // at {1, 0} and {1, 1}. Five matches follow each other with no miss between them.
    const std::pair<Index, int> shots[] = {
        {{2, 1}, 1}, {{2, 4}, 2}, {{2, 7}, 3}, {{4, 1}, 4}, {{4, 4}, 5}};
    // The fifth match pays the reward and sets the streak back to 0 rather than to 5.
    const int streaks[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
      Land(shots[i].first, shots[i].second);
      EXPECT_EQ(Commondata::Combo_number, streaks[i]);
    }
    if (reward != None) {
      EXPECT_EQ(board().queue._shooter->type, reward);
    } else {
      EXPECT_FALSE(IsSpecialShot(board().queue._shooter->type));
    }
    EXPECT_EQ(GameDataManager::Instance()->getBatterNumber(), reward != None ? 1 : 0);
    EXPECT_EQ(audio().TimesPlayed("cool"), 1);
    EXPECT_EQ(audio().TimesPlayed("good"), 1);
  }
}

TEST_F(RulesTest, ACloudHopsTwiceThenVanishesAndEachHostGetsItsColourBackOnce) {
  Open({.rows = {"61 31 31 31 31 2", "31 31 31 31 31 31"}});
  const auto disturb = [](Index cell) {
    // The same cloud is disturbed twice before any frame runs, as when two effects reach it in one
    // shot. It must still hop once, and its host must get its colour back once: the 61 becomes 1
    // and the 2 becomes 62. A 31 cannot be a host, so there is just one place to go.
    for (int twice = 0; twice < 2; ++twice) {
      board().attempt().StartRoutine(board().rules->CheckMoveCloud(cell));
    }
    robot::Run(1.5f);
    return Rows()[0];
  };
  EXPECT_EQ(disturb({0, 0}), "1 31 31 31 31 62");
  EXPECT_EQ(disturb({0, 5}), "61 31 31 31 31 2");
  EXPECT_EQ(disturb({0, 0}), "1 31 31 31 31 2");
}

TEST_F(RulesTest, ACloudHopsOnlyToOneOfTheSevenLowestFirst) {
  // The hop is random, so twelve seeds sample it. Row 2 is the lowest and has eleven possible
  // hosts, yet the cloud may choose among columns 0 to 6 alone.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    NewGame(seed);
    Open({.rows = {"61 31 31 31 31 31 31 31 31 31 31", "1 1 1 1 1 1 1 1 1 1",
                   "1 1 1 1 1 1 1 1 1 1 1"}});
    board().attempt().StartRoutine(board().rules->CheckMoveCloud({0, 0}));
    robot::Run(1.5f);
    const Lines rows = Rows();
    EXPECT_EQ(rows[0].substr(0, 2), "1 ");
    EXPECT_EQ(rows[1], "1 1 1 1 1 1 1 1 1 1");
    const std::size_t host = rows[2].find("61");
    ASSERT_NE(host, std::string::npos);
    // Each cell before the cloud takes two characters, a "1" and a space, so half the offset is
    // the column: offset 12 is column 6, the last one allowed.
    EXPECT_LT(host / 2, 7);
  }
}

TEST_F(RulesTest, ARangeShotSetsOffEachLightningItReachesInAColourOfItsOwnAndLeavesIt) {
  Open({.rows = {kRoof, "31 31 31 31 31 31 31 31 31 31", "3 - - - 46 - 46 - - - 4"}});
  Land({3, 5}, kRangeShot);
  EXPECT_EQ(audio().TimesPlayed("lightSound"), 2);
  // Columns 0 and 10 lie outside the reach of the shot, so lightning must have cleared them. The 3
  // and the 4 are both gone, which takes two strikes in different colours.
  EXPECT_FALSE(board()._grid.Get(2, 0));
  EXPECT_FALSE(board()._grid.Get(2, 10));
  ASSERT_TRUE(board()._grid.Get(2, 4));
  EXPECT_EQ(board()._grid.Get(2, 4)->type, kLightning);
}

TEST_F(RulesTest, ACloudWithNowhereToGoVanishes) {
  Open({.rows = {"61 32"}});
  // The vortex swallows the shot, which leaves the cloud without any cell to hop to: a 32 cannot
  // be its host.
  Land({1, 0}, 2);
  robot::Run(1.5f);
  EXPECT_THAT(Rows(), ElementsAre("1 32"));
}

TEST_F(RulesTest, BubblesMadeOnATurnedBoardSitOnTheirSquaresAndTurnWithIt) {
  Open({.rows = {"-", "-", "-", "- - - - 1 2", "- - - - 43 53 36", "- - - - 3 4"},
        .type = kTurningMonster});
  Fire(84, 5);
  robot::Run(4);
  ASSERT_GT(std::abs(board().links._Meshes->rotation()), 5);
  const int before = board()._grid.Count();
  // This shot touches the 36, which adds bubbles around itself, and the next one touches the 43,
  // which erupts along its row. Together they make more than four new bubbles while the board
  // stands at an angle.
  Land({3, 6}, 6);
  Land({3, 3}, 6);
  EXPECT_GT(board()._grid.Count(), before + 4);

  // Back at rotation zero, a bubble that was placed without regard to the turned board would now
  // stand away from its square.
  board().links.turning->Reset();
  robot::Run(1);
  for (const Index cell : board()._grid.Occupied()) {
    const Bubble& bubble = *board()._grid.Get(cell);
    EXPECT_EQ(bubble.cell(), cell);
    if (cell == kPivotCell) continue;
    EXPECT_LT(glm::distance(bubble.position(), board().CellPosition(cell)), 0.1f);
  }
}

TEST_F(RulesTest, ASecondKnockTurnsOnFromWhereTheBoardIsAndOnlyABoardThatTurnsMoves) {
  for (const int type : {kTurningMonster, kRescue}) {
    SCOPED_TRACE(type);
    NewGame();
    Open({.rows = {"-", "-", "-", "- - - - 1 2", "- - - - 3 53 4", "- - - - 5 6"}, .type = type});
    RoundedLevel& wheel = *board().links.turning;
    Object& turning = *board().links._Meshes;
    // A quarter turn between the line of the shot and the spoke to the hit, on the left.
    const Vec2 hit = turning.position() - Vec2{100, 0};
    const Vec2 from = hit - Vec2{0, 100};
    wheel.Rotate(from, hit, board()._boundRect, board()._grid);
    // Ten frames stop the first turn part way, which the bounds -5 and -30 confirm below. The
    // second knock must add its 30 degrees to the angle reached by then: from -12 the board would
    // end at -42, not at -30 or -60.
    robot::RunFrames(10);
    const float part_way = turning.rotation();
    wheel.Rotate(from, hit, board()._boundRect, board()._grid);
    robot::Run(5);
    if (type == kRescue) {
      EXPECT_EQ(turning.rotation(), 0);
      continue;
    }
    EXPECT_LT(part_way, -5);
    EXPECT_GT(part_way, -30);
    EXPECT_NEAR(turning.rotation(), part_way - 30, 0.5f);
    EXPECT_EQ(board()._grid.Count(), 7);
  }
}

TEST_F(RulesTest, ATurningBoardLosesWhatSwingsOutOfThePlayAreaUnscored) {
  Open({.rows = {"- - - - - - - - - - 1", "- - - - - - - - - 2", "- - - - - - - - - 3",
                 "- - - - - - - - 4", "- - - - - 53 5 6 1", "- - - - 2"},
        .type = kTurningMonster});
  const Vec2 left_of_pivot = board().CellPosition({4, 4});
  // The cells from {3, 8} up to {0, 10} form an arm that reaches far from the pivot, and the turn
  // carries its tip out of the play area. The 1 at {4, 8}, three cells from the pivot, stays
  // inside. A loss of this kind is not a drop and must leave the score at 0.
  board().links.turning->Rotate({396, 300}, left_of_pivot, board()._boundRect, board()._grid);
  robot::Run(4);
  EXPECT_LT(board().links._Meshes->rotation(), -30);
  EXPECT_FALSE(board()._grid.Get(0, 10));
  EXPECT_TRUE(board()._grid.Get(4, 8));
  EXPECT_EQ(Commondata::current_Fraction, 0);
}

}  // namespace

}  // namespace tavrinel
