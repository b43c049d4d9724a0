/*
 * Tests the board's cells: the sums between cells and positions, where a shot comes to rest beside
 * a bubble, the shake around a hit, and how levels become bubbles. Geometry and resting places are
 * tried on hand-placed bubbles in an empty scene, the rest on a loaded level. Rows count from 0 at
 * the top; even rows hold 11 cells and odd rows 10, set half a cell to the right.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "board/grid/squares.h"
#include "board/state/reset.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "support/empty_scene.h"
#include "support/play_level.h"

namespace tavrinel {

namespace {

using testing::ElementsAre;
using GridTest = PlayLevelTest;

TEST(Geometry, EveryCellIsFoundAgainFromAnywhereNearItsCentre) {
  const LBRect bounds(-396, -1000, 792, 1500);
  // The top edge is at -1000 + 1500 = 500 and the left edge at -396. With a radius of 36 the first
  // centre lies at (-396 + 36, 500 - 36), and each further row is 36 times the square root of 3
  // lower.
  EXPECT_EQ(Misc::IndexToPosition(bounds, {0, 0}), Vec2(-360, 464));
  EXPECT_NEAR(Misc::IndexToPosition(bounds, {1, 0}).y, 464 - 62.35383f, 1e-3);
  for (int row = 0; row < 6; ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      // These points are close to the limit: 35 of the 36 to the side, and 30 of the 31.2 that
      // make half a row.
      for (const Vec2& off : {Vec2{-35, 30}, Vec2{35, -30}}) {
        EXPECT_EQ(Misc::PositionToIndex(bounds, Misc::IndexToPosition(bounds, cell) + off), cell);
      }
    }
  }
  // An odd row starts at x = -360 and ends at 360. Points in the margins beside it still count to
  // its first and last cell.
  EXPECT_EQ(Misc::PositionToIndex(bounds, {-395, 400}), (Index{1, 0}));
  EXPECT_EQ(Misc::PositionToIndex(bounds, {395, 400}), (Index{1, 9}));
}

TEST(Geometry, NeighboursComeInAFixedOrder) {
  using Six = std::array<Index, 6>;
  // The order is the two above, left, right, the two below. In an even row the slanting neighbours
  // are in columns 4 and 5 for column 5, in an odd row in 5 and 6.
  EXPECT_EQ(Misc::GetNeighbours({2, 5}), (Six{{{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}}));
  EXPECT_EQ(Misc::GetNeighbours({3, 5}), (Six{{{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}}));
}

/// The cells of a board, a square on each of its first rows as on a board that turns, and the
/// bubbles of a test.
class BoardCells : public EmptySceneTest {
 protected:
  BoardCells() {
    ResetGameState();
    cells_.Reset();
    for (int row = 0; row < 14; ++row) {
      for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
        squares_.Add(world_.AddChild("square", Misc::IndexToPosition(bounds_, cell)));
      }
    }
  }
  // The tests set the global sub-board kind, which must not carry over into the next test.
  ~BoardCells() override { ResetGameState(); }

  Bubble& Fill(Index cell) {
    Bubble& bubble = world_.AddChild("bubble", Misc::IndexToPosition(bounds_, cell)).Add<Bubble>();
    cells_.Set(cell, bubble);
    return bubble;
  }

  /// Where a shot that hit `hit` comes to rest, with the cells `taken` filled besides.
  std::optional<Index> Park(Index hit, Vec2 offset, const Cells& taken,
                            std::optional<Index> (*search)(const Bubble&, Vec2, const CellStore&,
                                                           const Squares&, Beside),
                            Beside beside = Beside::kUsual) {
    // All cases of a test share one store, so the cells of the case before are emptied first.
    for (const Index cell : cells_.Occupied()) cells_.Remove(cell);
    for (const Index cell : taken) Fill(cell);
    const Bubble& hit_bubble = Fill(hit);
    return search(hit_bubble, Misc::IndexToPosition(bounds_, hit) + offset, cells_, squares_,
                  beside);
  }

  const LBRect bounds_{-396, -600, 792, 1200};
  BubbleGrid& cells_ = world_.Add<BubbleGrid>();
  Squares squares_;
};

TEST_F(BoardCells, AShotRestsInTheNearestFreeCellBesideWhatItHit) {
  // Offsets count from the centre of the bubble that was hit, with y upwards. A shot at {30, -30}
  // from {2, 5} is nearest to {3, 5}, below on the right, and when that is taken the next best is
  // {2, 6}.
  const float x = 2 * G::radius;
  const float y = kRowHeight;
  const Cells sides{{2, 4}, {2, 6}};
  const Cells diagonals{{1, 4}, {1, 5}, {3, 4}, {3, 5}};
  const Cells all_six{{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}};
  const struct {
    const char* what;
    Index hit;
    Vec2 offset;
    Cells taken;
    std::optional<Index> rest;
    Beside beside = Beside::kUsual;
  } cases[] = {
      {"the nearest", {2, 5}, {30, -30}, {}, Index{3, 5}},
      {"the nearest free one", {2, 5}, {30, -30}, {{3, 5}}, Index{2, 6}},
      {"left before right at equal distance", {2, 5}, {0, 0}, diagonals, Index{2, 4}},
      {"down-left before down-right", {2, 5}, {0, -y}, sides, Index{3, 4}},
      {"up-left before up-right", {2, 5}, {0, y}, sides, Index{1, 4}},
      {"none free", {2, 5}, {30, -30}, all_six, std::nullopt},
      {"no left diagonal from an odd row's first cell",
       {3, 0},
       {0, -y},
       {{3, 1}, {4, 1}, {2, 1}},
       std::nullopt},
      {"no right diagonal from an odd row's last cell", {3, 9}, {x, 0}, {}, Index{4, 9}},
      {"nothing right of an even row's last cell", {2, 10}, {x, -y}, {}, Index{3, 9}},
      {"nothing below the turning board's last row", {10, 5}, {0, -y}, {}, Index{10, 4}},
      {"every cell: aslant of an odd row's first cell",
       {3, 0},
       {0, -y},
       {{3, 1}, {4, 1}, {2, 1}},
       Index{4, 0},
       Beside::kEvery},
      {"every cell: aslant of an odd row's last cell",
       {3, 9},
       {0, y},
       {{3, 8}, {4, 9}, {2, 9}},
       Index{2, 10},
       Beside::kEvery},
      {"every cell: still none right of an even row's last cell",
       {2, 10},
       {x, 0},
       {{2, 9}, {1, 9}, {3, 9}},
       std::nullopt,
       Beside::kEvery},
  };
  // The cells around {3, 0} are blocked alike in two cases: the usual search finds nothing, while
  // kEvery also looks aslant and finds {4, 0}. Equal distances go to the left cell.
  for (const auto& c : cases) {
    EXPECT_EQ(Park(c.hit, c.offset, c.taken, Misc::PositionToRotalIndex2, c.beside), c.rest)
        << c.what;
  }
}

TEST_F(BoardCells, OnlyTheHungBoardTakesShotsBelowItsTenthRow) {
  const Vec2 below{0, -kRowHeight};
  // On the turning board row 10 is the last, so a shot from straight below goes to the left
  // neighbour. The hung board goes on to row 11, where the left of two equally near cells is
  // taken.
  Commondata::current_game_addType = kRotatingSubBoards;
  EXPECT_EQ(Park({10, 5}, below, {}, Misc::PositionToIndexRotate), (Index{10, 4}));
  Commondata::current_game_addType = kHungSubBoard;
  EXPECT_EQ(Park({10, 5}, below, {}, Misc::PositionToIndexRotate), (Index{11, 4}));
  EXPECT_EQ(Park({10, 5}, below, {}, Misc::PositionToRotalIndex3), (Index{11, 4}));
}

TEST_F(BoardCells, AShakeMovesTheFourRowsAboveAShotEachByLess) {
  std::vector<std::pair<Ref<Object>, Vec2>> furthest;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 10; ++col) furthest.emplace_back(Fill({row, col}).object(), Vec2{});
  }
  cells_.Get(4, 4)->type = Color91;  // a laser stays
  cells_.BullShake({5, 4});

  const auto away = [this](const Object& bubble) {
    return bubble.position() - Misc::IndexToPosition(bounds_, bubble.Get<Bubble>()->cell());
  };
  for (int frame = 0; frame < 60; ++frame) {
    robot::RunFrames(1);
    for (auto& [bubble, most] : furthest) {
      const Vec2 now = away(*bubble);
      // Sideways the furthest point keeps its sign, so the direction of the push shows. Upwards
      // only rises above the cell count, as `most` starts at 0.
      if (std::abs(now.x) > std::abs(most.x)) most.x = now.x;
      most.y = std::max(most.y, now.y);
    }
  }
  std::vector<std::string> rows(6);
  for (const auto& [bubble, most] : furthest) {
    // Writes one entry per bubble, "-" for one that never moved. In the shot's own row the push is
    // 7 and falls by one with each row above, to 4 in row 2; bubbles up to column 4 go left, the
    // others right.
    rows[bubble->Get<Bubble>()->row] +=
        most == Vec2{} ? "- " : fmt::format("{:.0f},{:.0f} ", most.x, most.y);
    EXPECT_LT(glm::length(away(*bubble)), 0.01f);
  }
  EXPECT_THAT(rows,
              ElementsAre("- - - - - - - - - - ", "- - - - - - - - - - ",
                          "- - -4,7 -4,6 -4,5 4,4 4,3 - - - ", "- - -5,7 -5,6 -5,5 5,4 5,3 - - - ",
                          "- - -6,7 -6,6 - 6,5 6,4 - - - ", "- - -7,7 -7,6 -7,5 7,4 7,3 - - - "));
}

TEST(Catalogue, TokensAndTheColourMap) {
  // The token 145 loses its hundred, but 100 and 201 stay as they are and 200 becomes 0.
  for (const auto& [token, type] : {std::pair{145, 45}, {100, 100}, {201, 201}, {200, 0}}) {
    EXPECT_EQ(Bubble::CharToType(token), type);
  }
  for (const auto& [number, type] : {std::pair{27, 1}, {26, 26}, {0, 1}, {12, 12}, {46, 1}}) {
    EXPECT_EQ(getBullType(number), type);
  }
}

TEST_F(GridTest, ThePickerNeverRepeatsOneOfItsLastFourWhenItHasAChoice) {
  const std::vector five{Color1, Color2, Color3, Color4, Color5};
  std::vector<BubbleType> picks(60);
  for (BubbleType& pick : picks) pick = Bubble::GetRandomColorFromList(five);
  // With five colours and the last four ruled out, just one is left, so from the fifth pick on
  // nothing may be found in the four before it.
  for (auto pick = picks.begin() + 4; pick != picks.end(); ++pick) {
    EXPECT_EQ(std::find(pick - 4, pick, *pick), pick);
  }
  EXPECT_EQ(Bubble::GetRandomColorFromList({}), None);
}

TEST_F(GridTest, ShotColoursComeFromAWindowThatWidensOnlyWhenEmpty) {
  std::vector<std::string> rows{"6",  "5",  "4",  "31", "31", "31",
                                "31", "31", "31", "31", "31", "31"};
  Load({.rows = rows});
  // The nine rows of 31 give no colour, so the search goes up until it finds the 4 and 5 and stops
  // short of the 6. Once row 8 has colours, as below, those further up no longer count.
  EXPECT_THAT(board()._grid.GetAllUniqueTypes(), ElementsAre(4, 5));
  rows[8] = "2 1 2";
  Load({.rows = rows});
  EXPECT_THAT(board()._grid.GetAllUniqueTypes(), ElementsAre(2, 1));
  rows[11] = rows[8];
  rows[7] = "3";
  Load({.rows = rows, .number = 5});
  EXPECT_THAT(board()._grid.GetAllUniqueTypes(), ElementsAre(2, 1));
}

TEST_F(GridTest, ALevelIsLaidOutByItsGameType) {
  const std::vector<std::string> rows{"7 101 154 80", "- 63"};
  Load({.rows = rows, .type = kDragons});
  // For this game type 154 becomes a monster in its own list and leaves its cell empty. Under
  // kTopRow, further down, the same token is an ordinary 54 in the grid.
  EXPECT_THAT(Rows(), ElementsAre("1 1 - 80", "- 63"));
  EXPECT_EQ(board().ball_monster_list.size(), 1u);
  EXPECT_EQ(Commondata::max_Fraction, 5 * 275);
  EXPECT_EQ(board()._grid.Get(1, 1)->render().path(), "bubbles/bubble_3");
  EXPECT_TRUE(board()._grid.Get(1, 1)->moveColudCh);

  Load({.rows = rows, .type = kTopRow});
  EXPECT_THAT(Rows(), ElementsAre("1 1 54 80", "- 63"));
}

TEST_F(GridTest, ADestroyedBubbleEmptiesItsCell) {
  Load({.rows = {"1 2", "3"}});
  board()._grid.Get(1, 0)->object().Destroy();
  // No frame runs in between, so the grid must let go of the bubble as it is destroyed. It was
  // alone in row 1, which makes row 0 the last one.
  EXPECT_EQ(board()._grid.Count(), 2);
  EXPECT_EQ(board()._grid.MaxRow(), 0);
}

TEST_F(GridTest, OverlappingShakesLeaveEveryBubbleOnItsCell) {
  Open({.rows = {"1 2 3 4", "1 2 3", "4 5 6"}});
  board()._grid.BullShake({2, 1});
  robot::Run(0.2f);
  EXPECT_NE(board()._grid.Get(1, 1)->position(), board().CellPosition({1, 1}));
  // The second shake begins while the bubbles are still off their cells. If it took those places
  // for their homes, they would come to rest beside their cells; the check before it proves that
  // they were really away.
  board()._grid.BullShake({2, 1});
  robot::Run(1);
  for (const Index cell : board()._grid.Occupied()) {
    EXPECT_LT(glm::distance(board()._grid.Get(cell)->position(), board().CellPosition(cell)), 0.01);
  }
}

}  // namespace

}  // namespace tavrinel
