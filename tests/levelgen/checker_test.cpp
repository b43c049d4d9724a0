/*
 * Shows that the checker names each kind of fault, by spoiling good levels one way at a time.
 * Small factories return a damage function, which a table pairs with a shipped level and the words
 * expected in the fault. Each case reads its level afresh, so no damage carries over to the next.
 * Further tests cover a whole list of levels and the reading of malformed files.
 */
#include "levelgen/checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/paths.h"

namespace tavrinel::levelgen {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

Level Shipped(int number) { return ReadLevel(number, SourceDir() / "assets/levels"); }

using Damage = std::function<void(Level&)>;

// The member pointer picks which figure of the level is changed: the main board by default, or the
// layout of the hung board.
Damage Put(int row, int col, int code, Figure Level::*figure = &Level::board) {
  return [=](Level& level) { (level.*figure).Set(Spot::At(row, col), code); };
}

Damage Header(int LevelHeader::*field, int value) {
  return [=](Level& level) { level.header.*field = value; };
}

/// Rewrites every cell that holds `from`.
Damage Swap(int from, int to) {
  // The codes are captured by value, as the damage is applied after this function has returned.
  return [=](Level& level) {
    for (const Spot spot : level.board.Where([&](int code) { return code == from; }))
      level.board.Set(spot, to);
  };
}

/// Hangs a chain down the left edge, so that the board reaches down to `deepest`.
Damage ChainTo(int deepest) {
  return [=](Level& level) {
    // Colours cycle 2, 3, 1 from row 1 down, so no two neighbours in the chain match. Row 0 keeps
    // what the level has there.
    for (int row = 1; row <= deepest; ++row) level.board.Set(Spot::At(row, 0), 1 + row % 3);
  };
}

const Damage HangLongChain = ChainTo(20);

void WallOff(Level& level) {
  // Columns 0 to 3 are filled on row 2 and columns 4 to 7 on row 3, which makes a wall with one
  // step in it.
  for (int col = 0; col < 8; ++col) level.board.Set(Spot::At(2 + col / 4, col), 31);
}

// The boards below are hand-drawn ones, which no tuning changes.
TEST(Checker, NamesEachWayToSpoilALevel) {
  const struct {
    int level;
    Damage damage;
    const char* fault;
  } cases[] = {
      {1, [](Level& level) { level.board = {}; }, "no bubble"},
      {1, Header(&LevelHeader::shots, 0), "no shot"},
      {1, Header(&LevelHeader::target, 12), "out of reach"},
      {1, Put(9, 0, 1), "(9, 0) hangs from nothing"},
      {1, Put(2, 2, 67), "unknown code"},
      {1, Put(2, 2, 51), "animal outside a rescue"},
      {1, Swap(3, 4), "first shot has no match"},
      {1, HangLongChain, "shaft"},
      {1, WallOff, "walled off"},
      {2, Put(0, 3, 51), "can never drop"},
      {2, Header(&LevelHeader::target, 7), "out of reach"},
      {2, Put(1, 0, 42), "must not freeze"},
      {8, Header(&LevelHeader::target, 7), "too little time"},
      {8, Put(0, 0, 31), "can never drop"},
      {10, Put(4, 5, 1), "not the pivot"},
      {10, Put(4, 4, 32), "can never drop"},
      {10, Put(4, 1, 1), "too far from the pivot"},
      {14, Put(1, 1, 58), "hides the bubble"},
      {14, Swap(55, 1), "broken piece"},
      {18, Swap(160, 159), "monster of another type"},
      {18, Put(5, 4, 2), "not cradled"},
      {18, Put(4, 4, 2), "no room"},
      {18, Put(8, 5, 31), "no free fall"},
      {18, HangLongChain, "hides its goal"},
      {79, Put(8, 2, 2), "in the wheel's way"},
      {79, Put(4, 4, 46, &Level::layout), "does not work on a wheel"},
      {79, Put(4, 4, 6, &Level::layout), "foreign colour"},
      {79, Swap(80, 0), "markers disagree"},
      {90, Swap(81, 86), "colour is not offered"},
      {90, Put(5, 5, 1, &Level::layout), "ropes start above the screen"},
      {90, Put(0, 5, 0, &Level::layout), "cannot carry"},
      {90, [](Level& level) { Swap(80, 0)(level), Put(20, 5, 80)(level); }, "out of view"},
      {90, Header(&LevelHeader::game_type, kCeiling), "takes no sub-board"},
      {352, Swap(92, 1), "broken piece"},
  };
  for (const auto& [number, damage, fault] : cases) {
    Level level = Shipped(number);
    damage(level);
    // One damage may cause several faults, so the expected one need only be among them.
    EXPECT_THAT(LevelFaults(level), Contains(HasSubstr(fault))) << "level " << number;
  }
}

// The rows in view when the board settles are the deepest and the eight above it, or lower where a
// hung board hangs below the grid; a caged animal shows only with its cage. The lowest goal starts
// at most six rows above the foot of the view, beside a hung board too.
TEST(Checker, WantsAGoalInViewWhenTheBoardSettles) {
  // Turns the level into a rescue with one animal at the given cell. A `load_rows` of 4 also
  // empties row 4 of the hung board, making it a row shorter; odd rows have one cell fewer to
  // clear.
  const auto rescue_beside_the_hung_board = [](int row, int col, int load_rows = 5) -> Damage {
    return [=](Level& level) {
      Header(&LevelHeader::game_type, kRescue)(level);
      Put(row, col, kSmallAnimal)(level);
      for (int load_row = load_rows; load_row < 5; ++load_row) {
        for (int load_col = 0; load_col < G::cols - load_row % 2; ++load_col)
          Put(load_row, load_col, 0, &Level::layout)(level);
      }
    };
  };
  // Level 2 shows the pattern: the results fit a lowest goal on row 5. With the deepest row at 11
  // it is 6 above the foot and fine, at 12 and 13 it is 7 and 8 above and at the edge, and at 14
  // the view starts on row 6 and hides it. On level 90 the foot is row 14 + 8 = 22, or 21 with the
  // shorter board. A hidden goal is reported as at the edge too.
  const struct {
    int level;
    Damage damage;
    bool hidden;
    bool at_the_edge;
  } cases[] = {
      {2, ChainTo(11), false, false},
      {2, ChainTo(12), false, true},
      {2, ChainTo(13), false, true},
      {2, ChainTo(14), true, true},
      {14, ChainTo(12), false, false},
      {14, ChainTo(13), false, true},
      {14, ChainTo(14), true, true},
      {18, ChainTo(10), false, false},
      {18, ChainTo(11), false, true},
      {18, ChainTo(12), false, true},
      {18, ChainTo(13), true, true},
      // Its ropes hang from row 14, and its board of 5 rows and the room under it take 8 rows: the
      // row under the ropes is 7 rows above the foot, unless the board is a row shorter.
      {90, rescue_beside_the_hung_board(16, 4), false, false},
      {90, rescue_beside_the_hung_board(15, 4), false, true},
      {90, rescue_beside_the_hung_board(15, 4, 4), false, false},
      {90, rescue_beside_the_hung_board(14, 4, 4), false, true},
      {90, rescue_beside_the_hung_board(14, 4), false, true},
      {90, rescue_beside_the_hung_board(13, 4), true, true},
  };
  for (const auto& [number, damage, hidden, at_the_edge] : cases) {
    Level level = Shipped(number);
    damage(level);
    const Faults faults = ViewFaults(level);
    const auto names = [&](const char* fault) {
      return std::ranges::any_of(
          faults, [&](const std::string& one) { return one.find(fault) != std::string::npos; });
    };
    EXPECT_EQ(names("hides its goal"), hidden) << "level " << number;
    EXPECT_EQ(names("at the top edge"), at_the_edge) << "level " << number;
    // The count rules out any fault besides the two looked for.
    EXPECT_EQ(faults.size(), std::size_t{hidden} + std::size_t{at_the_edge}) << "level " << number;
  }
}

TEST(Checker, NamesRepeatsGapsAndEarlyArrivals) {
  std::vector<Level> levels = {Shipped(1), Shipped(3), Shipped(3), Shipped(8)};
  // The list must be numbered 1 to 4 without gaps, or the numbers in the expected faults would not
  // hold. The second copy of level 3 already has the right number.
  levels[1].number = 2;
  levels[3].number = 4;
  // Puts the bomb in the very first level, which is too early for it.
  Put(2, 2, kRangeBomb)(levels[0]);
  const Faults faults = CampaignFaults(levels);
  // The "too few" faults need no damage: four levels cannot meet the campaign's quotas.
  for (const char* fault : {"level 3 repeats level 2", "level 3 is the third of its type",
                            "range bomb first shows in level 1", "type 1 first shows in level 4",
                            "too few levels of type lion", "too few levels with sub-board 2",
                            "too few levels with code 46"}) {
    EXPECT_THAT(faults, Contains(HasSubstr(fault)));
  }
}

TEST(Checker, RefusesABlankLastLineAndALongOddRow) {
  // The first grid ends in an empty line. In the second, the eleven cells of the second line are
  // too many, because that is row 1 and odd rows are a cell shorter. The shots file is the same
  // for both, so only the grid differs.
  for (const char* grid : {"1 1 1\n\n", "1 1 1\n1 1 1 1 1 1 1 1 1 1 1\n"}) {
    const TempDir folder;
    folder.Write("leveldatashoot1.txt", "9\ntype 2\ngoal 11\n");
    folder.Write("leveldata1.txt", grid);
    EXPECT_THROW(ReadLevel(1, folder.path()), LevelError) << grid;
  }
}

}  // namespace
}  // namespace tavrinel::levelgen
