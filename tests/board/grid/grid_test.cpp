#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"

namespace tavrinel {

namespace {

using testing::ElementsAre;
using GridTest = PlayLevelTest;

TEST(Geometry, EveryCellIsFoundAgainFromAnywhereNearItsCentre) {
  const LBRect bounds(-396, -1000, 792, 1500);
  EXPECT_EQ(Misc::IndexToPosition(bounds, {0, 0}), Vec2(-360, 464));
  EXPECT_NEAR(Misc::IndexToPosition(bounds, {1, 0}).y, 464 - 62.35383f, 1e-3);
  for (int row = 0; row < 6; ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      for (const Vec2& off : {Vec2{-35, 30}, Vec2{35, -30}}) {
        EXPECT_EQ(Misc::PositionToIndex(bounds, Misc::IndexToPosition(bounds, cell) + off), cell);
      }
    }
  }
  EXPECT_EQ(Misc::PositionToIndex(bounds, {-395, 400}), (Index{1, 0}));
  EXPECT_EQ(Misc::PositionToIndex(bounds, {395, 400}), (Index{1, 9}));
}

TEST(Geometry, NeighboursComeInAFixedOrder) {
  using Six = std::array<Index, 6>;
  EXPECT_EQ(Misc::GetNeighbours({2, 5}), (Six{{{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}}));
  EXPECT_EQ(Misc::GetNeighbours({3, 5}), (Six{{{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}}));
}

TEST(Catalogue, TokensAndTheColourMap) {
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
  for (auto pick = picks.begin() + 4; pick != picks.end(); ++pick) {
    EXPECT_EQ(std::find(pick - 4, pick, *pick), pick);
  }
  EXPECT_EQ(Bubble::GetRandomColorFromList({}), None);
}

TEST_F(GridTest, ShotColoursComeFromAWindowThatWidensOnlyWhenEmpty) {
  std::vector<std::string> rows{"6",  "5",  "4",  "31", "31", "31",
                                "31", "31", "31", "31", "31", "31"};
  Load({.rows = rows});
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
  EXPECT_EQ(board()._grid.Count(), 2);
  EXPECT_EQ(board()._grid.MaxRow(), 0);
}

TEST_F(GridTest, OverlappingShakesLeaveEveryBubbleOnItsCell) {
  Open({.rows = {"1 2 3 4", "1 2 3", "4 5 6"}});
  board()._grid.BullShake({2, 1});
  robot::Run(0.2f);
  EXPECT_NE(board()._grid.Get(1, 1)->position(), board().CellPosition({1, 1}));
  board()._grid.BullShake({2, 1});
  robot::Run(1);
  for (const Index cell : board()._grid.Occupied()) {
    EXPECT_LT(glm::distance(board()._grid.Get(cell)->position(), board().CellPosition(cell)), 0.01);
  }
}

}  // namespace

}  // namespace tavrinel
