/*
 * Plays small levels that carry a wheel or a hung board beside the classic board, and checks
 * landings, falls, turning, scrolling and colours. A test builds a TestLevel, opens it, and then
 * either fires a shot through the real flight or lands one straight in a cell by way of a board's
 * rules. robot::Run lets game time pass for what happens later, such as falls and turns. Results
 * are mostly read as rows of text from a board's cell store, and from the counters in Commondata
 * and the referee, which the boards share.
 */
#include <gmock/gmock.h>

#include "board/levels/level_format.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "subboards/hung_board.h"
#include "subboards/rotating_board.h"
#include "support/log_capture.h"
#include "support/play_level.h"

namespace tavrinel {

namespace {

using Lines = std::vector<std::string>;

class SubBoardTest : public PlayLevelTest {
 protected:
  // Looks the component up at each call, so it follows a reopened level. It dereferences the
  // result, so a test that expects the wheel to be gone calls FindComponent itself.
  static MoveRotateControl& wheel() { return *FindComponent<MoveRotateControl>(); }
  static CreateMesh& hung() { return *FindComponent<CreateMesh>(); }

  /// A wheel whose marker is in classic row `row`, under one classic bubble.
  static TestLevel WheelLevel(Lines layout, int row = 6) {
    // The marker is appended after `row` filler rows, which puts it in row `row`, column 5. Row 0
    // is overwritten with the one classic bubble, so `row` must be at least 1.
    Lines rows(row, "-");
    rows[0] = "31";
    rows.emplace_back("- - - - - 80");
    return {.rows = rows, .add_type = kRotatingSubBoards, .layout = std::move(layout)};
  }
  static TestLevel HungLevel(Lines layout) {
    // The rope bubbles are 81 in column 2 and 82 in column 8. They match colours 1 and 2, so a 1
    // landed at the left end or a 2 at the right end takes its rope along, and the 31s keep the
    // two groups apart.
    return {.rows = {"1 1 81 31 31 31 31 31 82 2 2", "-", "- - - - - 80"},
            .add_type = kHungSubBoard,
            .layout = std::move(layout)};
  }
};

// The pivot, 15, is at (4, 5) with its six neighbours taken, one of each colour from 1 to 6. A
// single coloured shot therefore finds no three to match and stays, which makes 8 bubbles.
const Lines kFlower{"-", "-", "-", "- - - - 1 2", "- - - - 3 15 4", "- - - - 5 6"};

/// What a landing in (7, 3) leaves of rows 6 and 7, on each board.
struct Case {
  const char* what;
  // Row 6 before the landing. Row 7 is odd and so shifted half a cell right, and the shot in (7,
  // 3) touches columns 3 and 4 of this row.
  std::string row;
  int shot;
  // Row 6, a slash and row 7, then the shots left and the animals freed where these differ from 29
  // and 0. "- - - - 1 / 32 shots" is a lone 1 in column 4, an empty row 7 and three shots more
  // than usual.
  std::string classic;
  std::string rotating;
  std::string hung;
};

// clang-format off
const Case kCases[] = {
  {"a match",            "- - - 2 2 1",   2,  "- - - - - 1 /",                "", ""},
  {"ice",                "- - - 37 1",    2,  "- - - - 1 /",                  "", ""},
  {"a shot counter",     "- - - 39 1",    2,  "- - - - 1 / 32 shots",         "", ""},
  {"rope colours",       "- - - 83 83",   3,  "/",                            "- - - 83 83 / - - - 3", ""},
  {"lightning",          "1 - - 46",      1,  "/",                            "1 - - 46 / - - - 1", ""},
  {"two adders",         "- - - 36 36",   2,  "- - - 36 36 2 / - - - 2 2",    "- - 2 36 36 2 / - - 2 2 2", ""},
  {"a core in a blast",  "- 50 - 41",     2,  "38 50 38 38 / - - - 2",        "38 38 38 38 / - - - 2", ""},
  {"rainbow on a cloud", "- - 63 63",     12, "- - 63 63 /",                  "/", ""},
  {"a windmill cell",    "- - - 49 1 48", 11, "- - - - - 48 /",               "", ""},
  {"a small animal",     "- - - 51",      11, "/ 1 freed",                    "/", "/ 1 freed"},
  {"a large animal",     "- - - 56 - 57", 11, "- - - - - 57 / 1 freed",       "- - - - - 57 /", "- - - - - 57 / 1 freed"},
  {"lightning in a blast", "- - 46 - 1 1", 13, "- - 46 /",                     "/", ""},
  {"rainbow on a filler", "- - - 58 58",  12, "- - - 58 58 /",                "/", ""},
};
// clang-format on

TEST_F(SubBoardTest, TheThreeBoardsShareOneRuleSetAndDifferOnlyHere) {
  const auto outcome = [](const CellStore& cells) {
    Lines rows = Rows(cells);
    // Brings the list to eight rows, so that rows[6] and rows[7] can be read even if the board has
    // fewer rows left.
    rows.resize(8);
    std::string text = (rows[6].empty() ? "" : rows[6] + " ") + "/";
    if (!rows[7].empty()) text += " " + rows[7];
    if (const int left = Commondata::current_bull_number; left != 29) {
      text += " " + std::to_string(left) + " shots";
    }
    if (const int freed = board().referee.Target_current_number) {
      text += " " + std::to_string(freed) + " freed";
    }
    return text;
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Six rows of 31 give the case row something to hang from, so that what goes from rows 6 and 7
    // goes by the rule under test.
    Lines rows(6, "31 31 31 31 31 31 31 31 31 31");
    rows.push_back(c.row);
    // An empty expectation is that of the board before.
    const std::string& on_wheel = c.rotating.empty() ? c.classic : c.rotating;

    Open({.rows = rows});
    Land({7, 3}, c.shot);
    EXPECT_EQ(outcome(board()._grid), c.classic);

    Open(HungLevel(rows));
    Land(*hung().rules, hung(), {7, 3}, c.shot);
    // The expectations fall back in a chain: hung to rotating, rotating to classic. For lightning
    // the hung board thus has to match the text given for the wheel, while the small animal has
    // its own text for each.
    EXPECT_EQ(outcome(*hung().boxGrid), c.hung.empty() ? on_wheel : c.hung);

    // The wheel needs its pivot in (4, 5). It comes last because this changes the rows that the
    // other two boards were opened with.
    rows[4] = "31 31 31 31 31 15 31 31 31 31";
    Open(WheelLevel(rows));
    Land(*wheel().rules, wheel(), {7, 3}, c.shot);
    EXPECT_EQ(outcome(*wheel().boxGrid), on_wheel);
  }
}

TEST_F(SubBoardTest, AShotParksOnAWheelAndTurnsIt) {
  Open(WheelLevel(kFlower));
  // Slightly to the right of straight up, so that the hit is off centre and gives the wheel a
  // turn.
  Fire(82, 1);
  EXPECT_EQ(wheel().boxGrid->Count(), 8);
  robot::Run(4);
  EXPECT_GT(wheel().object().rotation(), 10);  // hit on the right
}

TEST_F(SubBoardTest, AWheelFallsWhenItsPivotIsAlone) {
  Open(WheelLevel({"-", "-", "-", "-", "- - - - - 15", "- - - - 2 2"}));
  // The shot joins the two 2s under the pivot and all three go, which leaves the pivot with no
  // neighbour. The wheel counts as gone at once, but its object is looked for after the fall has
  // had 5.1 seconds.
  Fire(90, 2);
  EXPECT_FALSE(Commondata::moveModeAlive);
  robot::Run(5.1f);
  EXPECT_FALSE(FindComponent<MoveRotateControl>());
}

TEST_F(SubBoardTest, AShotBesideTheLastBubbleOfAnOddRowParksAslantOfItOnItsOpenSide) {
  // Every cell beside the bubble in column 9 of an odd row is taken but the one below right of it,
  // in column 10 of the even row below, which the search for a free cell leaves out at first. The
  // wheel hangs a cell left of the middle, so that the turn that the shot gives it does not throw
  // that cell against the wall at once.
  TestLevel wheel_level = WheelLevel({"-", "-", "-", "-", "- - - - - 15 31 31 31 31 31",
                                      "- - - - - - - - 31 31", "- - - - - - - - - 31"});
  wheel_level.rows.back() = "- - - - 80";
  const struct {
    const char* what;
    TestLevel level;
    Index hit;
    Index rest;
  } cases[] = {
      {"a wheel", wheel_level, {5, 9}, {6, 10}},
      {"the hung board",
       HungLevel({"- - - - - 31 31 31 31 31 31", "- - - - - - - - 31 31", "- - - - - - - - - 31"}),
       {1, 9},
       {2, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.level);
    // The two boards are different types, so both arms are cast to the shared base to give the
    // conditional one type.
    SubBoard& sub_board = c.level.add_type == kHungSubBoard ? static_cast<SubBoard&>(hung())
                                                            : static_cast<SubBoard&>(wheel());
    const Bubble& hit = *sub_board.boxGrid->Get(c.hit);
    // Shows first that the usual search finds no cell here, so that the landing below has to come
    // from the wider one.
    EXPECT_EQ(sub_board.LandingCell(hit, hit.position() + Vec2{36, -50}, Beside::kUsual),
              std::nullopt);
    const int bubbles = sub_board.boxGrid->Count();
    // Taken before the release, so that the checks below follow this very bubble, whatever the
    // queue loads next.
    const Ref<Bubble> shot = board().queue._shooter;
    Release(90);
    // Puts the flying shot just below and to the right of the bubble it is to hit, so that the
    // other bubbles cannot stop it on the way up.
    shot->object().SetPosition(hit.position() + Vec2{36, -70});
    ASSERT_TRUE(robot::RunUntil([&] { return !board().flight._fired; }, 1));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->store(), sub_board.boxGrid.get());
    EXPECT_EQ(shot->cell(), c.rest);
    EXPECT_EQ(sub_board.boxGrid->Count(), bubbles + 1);
    // "boom0" is the sound that goes with a discarded shot, as the next test shows.
    EXPECT_EQ(audio().TimesPlayed("boom0"), 0);
  }
}

TEST_F(SubBoardTest, AShotWithNoFreeCellBesideWhatItHitOnTheHungBoardIsDiscarded) {
  // Coming down on the top row, where nothing lies above and every cell beside (0, 3) is taken.
  Open(HungLevel({"- - 31 31 31", "- - 31 31"}));
  const Lines before = Rows(*hung().boxGrid);
  Release(90);
  // Moves the released shot above the top row and turns it to fly straight down, a way that no
  // aimed shot would come. The direction is set after Release, so that it replaces the one from
  // the launch.
  board().queue._shooter->object().SetPosition(hung().boxGrid->Get(0, 3)->position() + Vec2{0, 85});
  board().flight._dx = 0;
  board().flight._dy = -1;
  robot::Run(1);
  EXPECT_EQ(Rows(*hung().boxGrid), before);
  EXPECT_EQ(audio().TimesPlayed("boom0"), 1);
}

TEST_F(SubBoardTest, TheRulesReachEveryEdgeOfAWheelAndNoFurther) {
  // All of it hangs from the pivot through (5, 5) alone.
  Lines layout(12, "- - - - - 31");
  std::fill_n(layout.begin(), 4, "-");
  layout[4] = "- - - - - 15";
  layout[8] = "- - - - - 31 31 31 31 - 31";
  layout[11] = "- - - - - 36";
  Open(WheelLevel(layout));
  // The shot fills the gap in column 9. The blast takes it along with columns 7, 8 and 10, which
  // leaves 31s in columns 5 and 6 of row 8.
  Land(*wheel().rules, wheel(), {8, 9}, kRangeShot);
  EXPECT_EQ(Commondata::current_Fraction, 0);  // the blast took the last column; nothing dropped
  // The 36 at (11, 5) puts a 2 into each free cell around it, here (10, 6) and (11, 6). Cell (10,
  // 5) is taken, and nothing may appear below row 11, the last.
  Land(*wheel().rules, wheel(), {11, 4}, 2);

  layout[8] = "- - - - - 31 31";
  layout[10] = "- - - - - 31 2";
  layout[11] = "- - - - 2 36 2";
  // Rows writes an empty row as an empty string, not as the "-" of a layout.
  std::fill_n(layout.begin(), 4, "");
  EXPECT_EQ(Rows(*wheel().boxGrid), layout);
  EXPECT_EQ(wheel().boxGrid->Get(11, 6)->cell(), (Index{11, 6}));
}

TEST_F(SubBoardTest, AWheelLosesWhatRunsIntoAWallOrTheClassicBoardWithOnePopEach) {
  // The arm's outermost bubble does both, the next only meets the classic bubble.
  TestLevel level = WheelLevel({"-", "-", "-", "5 4 3 2 1", "- - - - - 15"});
  // Moves the wheel one column left, which brings the arm in row 3 within reach of the wall, and
  // puts a classic bubble at the left end of row 6 for it to meet.
  level.rows[6] = "31 - - - 80";
  Open(level);
  // Stands for the first shot having been made; without it the wheel would not turn.
  board().costCoin = true;
  const Vec2 below_pivot = wheel().squares.GetSquare({5, 5}).position();
  wheel().object().Get<RoundedMoveLevel>()->RotateMove({396, 300}, below_pivot, board()._boundRect,
                                                       *wheel().boxGrid);
  robot::Run(0.5f);
  EXPECT_EQ(Rows(*wheel().boxGrid)[3], "- - 3 2 1");
  // Two bubbles are lost, the 5 and the 4, and so two effects are expected, although the 5 meets
  // both the wall and the classic bubble.
  EXPECT_EQ(scene().FindAll([](const Object& o) { return o.name == "effect2(Clone)"; }).size(), 2u);
  EXPECT_EQ(Commondata::current_Fraction, 0);
}

TEST_F(SubBoardTest, ACellOfAnyColourCanBeLaidBeforeTheSubBoardIsBuilt) {
  for (TestLevel level : {WheelLevel(kFlower), HungLevel({"- - - - - 1"})}) {
    // Leaves 2 as the one colour on the classic board, so that the cell written as 0 can be
    // checked exactly, whatever colours the sub-board holds.
    level.rows.front() = "2 2 82";
    level.rows.emplace_back("0");
    NewGame();
    Load(level);
    EXPECT_EQ(Rows().back(), "2");
  }
}

TEST_F(SubBoardTest, ColoursFallBackOnTheWheelWhenTheClassicBoardHasNone) {
  TestLevel level = WheelLevel({"-", "-", "-", "-", "- - - - - 15 5"}, 2);
  // WheelLevel has already made rows 0 to 2. Row 1 is overwritten and rows 3 to 11 are appended,
  // so twelve rows hold 31s and no colour, and the 5 on the wheel is the one left to load.
  for (int row = 1; row < 12; ++row) {
    if (row != 2) (row < 2 ? level.rows[row] : level.rows.emplace_back()) = "31";
  }
  level.rows[2] = "31 - - - - 80";
  Open(level);
  EXPECT_EQ(board().queue._shooter->type, 5);
}

TEST_F(SubBoardTest, AWheelIsInViewFromTheStartAndAFirstLandingOnItScrollsNothing) {
  Open(WheelLevel(kFlower, 14));
  EXPECT_NEAR(wheel().object().position().y, 18 + 2 * kRowHeight, 0.1f);

  TestLevel deep = WheelLevel(kFlower, 8);
  deep.rows.resize(16);
  // Tells the marker's row by its length: "-", "31" and the empty rows from resize have two
  // characters at most. The marker moves nowhere, and each row gets a 31 at its left end.
  for (std::string& row : deep.rows) row = row.size() > 2 ? "31 - - - - 80" : "31";
  Open(deep);
  const float top = board()._boundRect.top();
  Fire(90, 1);
  WaitUntilReady();
  EXPECT_EQ(wheel().boxGrid->Count(), 8);
  // An exact comparison, because the landing must not move the view at all.
  EXPECT_EQ(board()._boundRect.top(), top);
}

TEST_F(SubBoardTest, TheViewLeavesMoreRoomUnderAHungBoardTheCloserItsRopes) {
  // Deep enough that the view settles by the hung board, not by the rows that it always shows.
  const Lines layout{"- - - - - 1", "- - - - 2", "- - - - - 3", "- - - - 1",
                     "- - - - - 2", "- - - - 3", "- - - - - 1"};
  // The room depends on the columns between the ropes: a single rope or 5 columns give 5 rows, 6
  // and 8 give 3, and 9 and 10 give 2.
  const struct {
    const char* ropes;
    int room;  // rows under the hung board
  } cases[] = {
      {"1 1 1 1 1 81 1 1 1 1 1", 5},  {"1 81 1 1 1 1 82 1 1 1 1", 5},
      {"1 1 81 1 1 1 1 1 82 1 1", 3}, {"1 81 1 1 1 1 1 1 1 82 1", 3},
      {"81 1 1 1 1 1 1 1 1 82 1", 2}, {"81 1 1 1 1 1 1 1 1 1 82", 2},
  };
  std::optional<float> margin;  // the rest of the gap, the same whatever the ropes
  for (const auto& [ropes, room] : cases) {
    Open({.rows = {ropes, "-", "- - - - - 80"}, .add_type = kHungSubBoard, .layout = layout});
    const float top = board()._boundRect.top();
    float lowest = top;
    for (int row = 0; row < std::ssize(layout); ++row) {
      for (int col = 0; col < G::cols; ++col) {
        if (const Bubble* bubble = hung().boxGrid->Get(row, col))
          lowest = std::min(lowest, bubble->object().position().y);
      }
    }
    // In rows, from the row at the foot of the view, which the scroll keeps at a height of 54, up
    // to the lowest bubble of the hung board.
    const float gap = (lowest - 54) / kRowHeight;
    // The first case sets the margin and the others are held to it. A gap of margin + 5 there
    // means that ropes in columns 2 and 8 must give margin + 3.
    if (!margin) margin = gap - static_cast<float>(room);
    EXPECT_NEAR(gap - static_cast<float>(room), *margin, 0.01f) << ropes;
    EXPECT_GT(gap, 0) << ropes << ": the lowest bubble is in view";
  }
}

TEST_F(SubBoardTest, UnderACeilingLandingsOnTheHungBoardNeverLiftTheBoard) {
  TestLevel level = HungLevel({"- - - - - 1", "- - - - 2", "- - - - - 3"});
  level.type = kCeiling;
  Open(level);
  // A reference, so that watch reads the bounds as they move; a copy would stay as it was when the
  // level opened.
  const LBRect& bounds = board()._boundRect;
  const Object& parent = *board().links.ball_parent;
  float top = bounds.top();
  float rise = 0;
  // Adds up nothing but keeps the largest step upwards between two looks, so a lift that is undone
  // later still shows. It returns true when the next shot can go or the game is over.
  const auto watch = [&] {
    rise = std::max(rise, bounds.top() - top);
    top = bounds.top();
    return board().ReadyToFire() || board().iswinorlose;
  };
  // Each shot hangs one row deeper under the last.
  for (const int shot : {4, 5, 6, 4}) {
    robot::RunUntil(watch);
    if (board().iswinorlose) break;
    Fire(90, shot);
  }
  // The comma keeps the recording in watch but ignores its result, which would stop the wait as
  // soon as a shot was ready.
  robot::RunUntil([&] { return watch(), board().iswinorlose; }, 60);
  EXPECT_GT(hung().boxGrid->Count(), 3);
  EXPECT_EQ(rise, 0);
  EXPECT_NEAR(parent.position().y, bounds.top(), 0.5f) << "the board is drawn where it is";
  EXPECT_TRUE(board().iswinorlose) << "the ceiling has reached the line";
}

TEST_F(SubBoardTest, ShotsGoOnOverAnEmptyClassicBoardWhileMonstersAreLeft) {
  TestLevel level = WheelLevel(kFlower);
  level.rows[0] = "-";
  level.type = kBears;
  Open(level);
  Fire(90, 1);
  EXPECT_EQ(wheel().boxGrid->Count(), 8);
  robot::Run(10);
  EXPECT_TRUE(board().ReadyToFire());
}

TEST_F(SubBoardTest, TheHungBoardFallsWithItsLastRopeOrItsAnchor) {
  const TestLevel level = HungLevel({"- - 3 3 4 5 4 6 6", "- - - - 4 4"});
  Open(level);
  EXPECT_EQ(board().sub_boards.AddLine, 3);
  // The shot pops with 1, 1 and 81, so the left rope goes while the board keeps its 9 bubbles on
  // the right one. The 2 in (1, 9) then does the same to 82, and all 9 go.
  Land({1, 0}, 1);
  EXPECT_EQ(hung().boxGrid->Count(), 9);
  Land({1, 9}, 2);
  EXPECT_EQ(hung().boxGrid->Count(), 0);
  robot::Run(4);
  EXPECT_FALSE(Find("HingeSet(Clone)"));

  board().LoadNextLevel();
  Fire(90, kCleanShot);
  EXPECT_FALSE(Commondata::moveModeAlive);
  EXPECT_EQ(hung().boxGrid->Count(), 0);
}

TEST_F(SubBoardTest, AFrozenRopeBubbleStillCutsItsRopeWhenItGoes) {
  TestLevel level = HungLevel({"- - - - 1 51 1"});
  // One rope bubble, 81 in column 5, takes the place of the usual two, so that its loss alone
  // drops the board. The 41 beside it in column 6 is where the freeze starts, and it spreads left
  // over the rope bubble.
  level.rows[0] = "31 31 31 31 31 81 41 31";
  Open(level);
  board().rules->ColdEruptionLeft({0, 6});
  board().rules->RemoveBubbles({{0, 5}}, RemoveType::OtherRemoval);
  EXPECT_FALSE(Commondata::moveModeAlive);
  EXPECT_EQ(board().referee.Target_current_number, 1);
}

TEST_F(SubBoardTest, AnAnimalInTheAnchorCellCountsOnce) {
  Open(HungLevel({"- - - - 1 51 1"}));
  // The row shot clears the row that the animal shares with the anchor, and the board loses its
  // anchor with it. One animal could so be counted by the removal and again by the fall.
  Land(*hung().rules, hung(), {0, 3}, kRowShot);
  EXPECT_EQ(board().referee.Target_current_number, 1);
}

TEST_F(SubBoardTest, AMonsterThatFallsOffLeavesItsCell) {
  Open(HungLevel({"- - - - 1 2 160"}));
  robot::Run(1);
  EXPECT_THAT(Rows(*hung().boxGrid), testing::ElementsAre("- - - - 1 2"));
}

TEST_F(SubBoardTest, ARopeBubbleRemovedBeforeItsRopeExistsGetsNone) {
  // Load rather than Open, because the ropes must not be there yet when the bubble in column 2
  // goes. The one hinge found later belongs to 82.
  Load(HungLevel({"- - - - 1 2 3"}));
  board().rules->RemoveBubbles({{0, 2}}, RemoveType::UnlinkRemoval);
  robot::Run(1.2f);
  EXPECT_EQ(hung().hinges.size(), 1u);
}

TEST_F(SubBoardTest, AWheelTurnsByHalfTheAngleOfTheShotToItsSpokeOnceTheLevelHasBegun) {
  Open(WheelLevel(kFlower));
  auto& turning = *wheel().object().Get<RoundedMoveLevel>();
  const Vec2 centre = wheel().object().position();
  // The shot's line meets the spoke from the centre to where it landed at 60 degrees.
  const auto knock = [&](float side) {
    const Vec2 landed = centre + Vec2{side * 100, 0};
    const Vec2 launcher = landed + 100.0f * Direction(side < 0 ? 120 : 60);
    turning.RotateMove(launcher, landed, board()._boundRect, *wheel().boxGrid);
  };
  knock(-1);
  robot::Run(3);
  EXPECT_EQ(wheel().object().rotation(), 0) << "before the first shot";

  board().costCoin = true;
  robot::Run(3);
  // It stops within a sixth of a degree.
  EXPECT_NEAR(wheel().object().rotation(), -30, 0.2f);  // clockwise, hit on the left

  knock(-1);
  robot::Run(0.2f);
  const float reached = wheel().object().rotation();
  // The second knock is under way from -30 towards -60. The opposite knock drops what is left of
  // that turn, so the wheel ends 30 degrees back from the angle reached here.
  EXPECT_LT(reached, -35);
  knock(1);  // from where it is, not from where it was going
  robot::Run(4);
  EXPECT_NEAR(wheel().object().rotation(), reached + 30, 0.2f);
}

TEST_F(SubBoardTest, TheDeepestWheelAboveTheTopRowKeepsTheSubBoardsInPlay) {
  for (const auto& [high, low] : {std::pair{3, 7}, {0, 5}}) {
    SCOPED_TRACE(high);
    Lines rows(low + 1, "31");
    // Two wheels in one level. With (3, 7) the upper one still counts after the lower has fallen;
    // with (0, 5) it is in the top row and does not.
    rows[high] = rows[low] = "31 - - - - 80";
    Open({.rows = rows,
          .add_type = kRotatingSubBoards,
          .layout = {"-", "-", "-", "-", "- - - - - 15"}});
    SubBoards& wheels = board().sub_boards;
    EXPECT_EQ(wheels.rowOfMoveR, low);
    // A pivot on its own is unconnected, so the next walk lets its wheel fall.
    const Ref<SubBoard> upper = wheels.moveList[0].control;
    dynamic_cast<MoveRotateControl&>(*wheels.moveList[1].control).rules->OnUnlink();
    EXPECT_EQ(wheels.rowOfMoveR, high);
    // One in the top row counts for nothing: it stands, but offers no colours and stops turning.
    EXPECT_EQ(Commondata::moveModeAlive, high > 0);
    EXPECT_EQ(wheels.Lowest(), high > 0 ? upper.get() : nullptr);
    EXPECT_EQ(upper->boxGrid->Count(), 1);
  }
}

TEST_F(SubBoardTest, ColoursAndCloudsComeFromTheSubBoardsOwnWindows) {
  Open(HungLevel({"1", "2", "3", "4", "5", "6", "1", "2 12", "3 21", "4"}));
  const CellStore& store = *hung().boxGrid;
  // Colours are listed from the lowest row up: 4, 3, 2 and 1 from rows 9 to 6. The 6 in row 5 is
  // already outside the window, and 12 and 21 add no colour.
  EXPECT_THAT(store.GetAllUniqueTypes(), testing::ElementsAre(4, 3, 2, 1));
  EXPECT_EQ(store.GetAllBubbleCanMoveTo().size(), 8u);
  Open(HungLevel({"1", "2", "3"}));
  EXPECT_THAT(hung().boxGrid->GetAllUniqueTypes(), testing::ElementsAre(3, 2, 1));
  // A wheel offers all its rows, from the lowest up, but never its pivot.
  Open(WheelLevel({"5", "-", "-", "-", "- - - - - 15", "-", "-", "-", "-", "-", "-", "6"}));
  EXPECT_THAT(wheel().boxGrid->GetAllUniqueTypes(), testing::ElementsAre(6, 5));
}

TEST_F(SubBoardTest, TheBarsAndTheDepthFollowWhatHangsFromTheAnchor) {
  const auto bars = [] {
    const Object& left = *hung().ColliderOne;
    const Object& right = *hung().ColliderTwo;
    EXPECT_TRUE(left.active() && right.active());
    const float left_length = left.Get<BoxCollider>()->size().x;
    const float right_length = right.Get<BoxCollider>()->size().x;
    // Each runs out from the anchor's rim.
    EXPECT_FLOAT_EQ(left.Get<BoxCollider>()->offset().x, -left_length / 2 - 36);
    EXPECT_FLOAT_EQ(right.Get<BoxCollider>()->offset().x, right_length / 2 + 36);
    return std::pair{left_length, right_length};
  };
  Open(HungLevel({"- - - 1 2 1 2 1 2 - 5"}));
  hung().GetMaxCol();
  EXPECT_EQ(bars(), std::pair(36.0f, 36.0f)) << "before the board has been walked";

  const struct {
    Lines layout;
    Index landing;
    float left, right;
    int depth, rows_in_view;
  } cases[] = {
      // What fell does not count: the bubble in column 10 and the row below.
      {{"- - - - - 1 - - - - 5", "-", "- 4"}, {0, 4}, 36, 36, 1, 3 + 3},
      {{"- - 1 2 1 2 1 2 1 - 5"}, {1, 4}, 180, 180, 2, 2 + 3},
      {{"- - 1 2 1 2 1 2 1 2", "- - - - - - - - - 3"}, {1, 4}, 180, 288, 2, 2 + 3},
      {{"- - - - - 1", "- - - - - 2", "- - - - - 1", "- - - - - 2", "- - - - - 1", "- - - - - 2",
        "- - - - - 1", "- - - - - 2"},
       {0, 4},
       36,
       36,
       8,
       8 + 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout.front());
    Open(HungLevel(c.layout));
    // Kept from before the landing, because a depth of 1 leaves rowsMoveData as it was. In the
    // first case that is 3, although one row is left hanging.
    const int lines = G::rowsMoveData;
    Land(*hung().rules, hung(), c.landing, 3);
    hung().GetMaxCol();
    EXPECT_EQ(bars(), std::pair(c.left, c.right));
    EXPECT_EQ(hung().GetMax_boxCross(), c.depth);
    EXPECT_EQ(G::rowsMoveData, c.depth > 1 ? c.depth : lines);
    EXPECT_EQ(board().sub_boards.numberTemp(), c.rows_in_view);
  }
}

TEST_F(SubBoardTest, ALevelWhoseLayoutIsMissingOrBadIsRefusedByFileAndLine) {
  for (const AddType kind : {kRotatingSubBoards, kHungSubBoard}) {
    for (const auto& [layout, problem] :
         {std::pair<std::optional<std::string>, std::string>{std::nullopt,
                                                             "leveldataadd7.txt:1: the file is"},
          {"1\n- - - - - - - - - - 1\n", "leveldataadd7.txt:2: an odd row"}}) {
      SCOPED_TRACE(problem);
      NewGame();
      // Loads a good level first and then swaps its layout, so that the refusal comes from the
      // second load of the scene. The capture starts in between and holds the lines of that load.
      Load(kind == kHungSubBoard ? HungLevel({"1"}) : WheelLevel(kFlower));
      const LogCapture log;
      resources().SetText(LayoutResource(7), layout);
      scene().Load("MainPlayScene");
      robot::Run(1);
      EXPECT_TRUE(log.Has(problem));
      EXPECT_EQ(scene().name(), "MainMenuScene");
    }
  }
}

TEST_F(SubBoardTest, AnAnimalFreedFromTheHungBoardFliesToItsOwnPoint) {
  Open(HungLevel({"- - - - 1 2 1", "- - - - 51"}));
  const Vec2 goal{100, 200};
  // Set before the landing, since the flight starts when the animal is freed.
  hung().SavaAnimationEndPos = scene().root().AddChild("rescue point", goal);
  Land(*hung().rules, hung(), {2, 4}, kCleanShot);
  EXPECT_EQ(board().referee.Target_current_number, 1);
  const Ref<Object> flyer = Find("SaveOne(Clone)");
  ASSERT_TRUE(flyer);
  // Follows the flight by the clock: full size at 1 second, 0.8 of it and within 15 of the goal at
  // 1.38, and gone at 1.43.
  robot::Run(1);
  EXPECT_FLOAT_EQ(flyer->scale().x, 1) << "it shrinks from the first second on";
  robot::Run(0.38f);
  EXPECT_NEAR(flyer->scale().x, 0.8f, 0.01f);
  EXPECT_LT(glm::distance(flyer->position(), goal), 15);
  robot::Run(0.05f);
  EXPECT_FALSE(flyer);
  EXPECT_EQ(audio().TimesPlayed("moveToPoint"), 1);
}

TEST_F(SubBoardTest, ACloudWithNowhereToGoOnAWheelHopsToTheClassicBoardOrStays) {
  for (const char* classic : {"2", "31"}) {
    SCOPED_TRACE(classic);
    TestLevel level = WheelLevel({"-", "-", "-", "- - - - 63 31", "- - - - 31 15 31"});
    level.rows[0] = classic;
    Open(level);
    Bubble& host = *wheel().boxGrid->Get(3, 4);
    // Held on its own, because the host lets go of its cloud in both cases, and the last checks
    // need to know where it went.
    const Ref<Object> cloud = host.moveColudCh;
    wheel().StartRoutine(wheel().rules->CheckMoveCloud({3, 4}));
    robot::Run(1.5f);
    const bool hopped = std::string(classic) == "2";
    // 63 is a cloud on colour 3. If it hops, the host is left as 3 and the classic 2 becomes 62; a
    // 31 cannot carry it, so both boards keep their numbers.
    EXPECT_EQ(Rows().front(), hopped ? "62" : "31");
    EXPECT_EQ(host.type, hopped ? 3 : 63);
    EXPECT_FALSE(host.moveColudCh);
    ASSERT_TRUE(cloud) << "a stranded cloud stays where it was";
    EXPECT_EQ(cloud->parent(), hopped ? &board()._grid.Get(0, 0)->object() : &host.object());
  }
}

}  // namespace

}  // namespace tavrinel
