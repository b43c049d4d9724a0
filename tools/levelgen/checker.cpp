/*
 * Examines one level without changing it and lists in words whatever would make it unfair. An
 * Inspection refers to the level and gathers messages in its public list; Require adds one
 * whenever a condition fails, and checking goes on, so one call can report many faults. The free
 * functions at the end each run a fresh Inspection with a different choice of checks: placement
 * alone, the view alone, or both with stock and goal. SettledRow works out where the view comes to
 * rest, which the view check builds on.
 */
#include "levelgen/checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <utility>

#include "board/play/scroll.h"
#include "board/play/sub_boards.h"
#include "levelgen/pieces.h"

namespace tavrinel::levelgen {
namespace {

constexpr int kRowsThatStopShots = 13;
// In whole cells; CheckBarriers doubles it because it counts half-columns.
constexpr std::size_t kWidestBarrier = 7;
constexpr int kFewestSeconds = 8;
constexpr float kWidestWheel = 285;
constexpr float kWheelClearance = 73;

/// The rows that the scroll shows under a hung board whose ropes hang from `ropes`.
int RoomUnderRopes(const std::vector<Spot>& ropes) {
  // There must be at least one rope, since both iterators are dereferenced. With a single rope
  // they coincide and the distance is 0.
  const auto [left, right] = std::ranges::minmax_element(ropes, {}, &Spot::col);
  return tavrinel::RoomUnderRopes(right->col() - left->col());
}

/// Collects the faults of one level.
class Inspection {
 public:
  // Keeps references only, so the level must outlive the inspection.
  explicit Inspection(const Level& level)
      : level_(level), kind_(level.kind()), board_(level.board), layout_(level.layout) {}

  // Reads neither the target nor the stock of shots or seconds, because the composer calls it,
  // through PlacementFaults, on boards that have no goal or stock yet. Whether the kind has a
  // pivot decides what the pieces must hang from, the hub or the top row, and which checks of the
  // open space apply.
  void CheckPlacement() {
    CheckPieces(board_);
    CheckPieces(layout_);
    CheckHanging(board_, kind_.pivot != 0 ? board_.HangingFrom({kHub}) : board_.HangingFromTop());
    CheckColours();
    CheckAnchorRow();
    if (kind_.pivot != 0) {
      CheckTurningBoard();
    } else {
      CheckShafts();
      CheckBarriers();
    }
    for (const Spot spot : board_.Where(IsSolidMonster)) CheckCradle(spot);
    CheckSubBoards();
  }

  void CheckStockAndGoal() {
    const LevelHeader& header = level_.header;
    Require(!kind_.CountsShots() || header.shots >= 1, "there is no shot");
    // The target is signed and the bounds are unsigned, so the std::cmp functions are needed: a
    // plain comparison would turn a negative target into a huge number.
    const auto goal_within = [&](std::size_t least, std::size_t most) {
      Require(
          std::cmp_greater_equal(header.target, least) && std::cmp_less_equal(header.target, most),
          "the goal is met from the start or out of reach");
    };
    if (header.game_type == kTimed) {
      Require(header.target >= kFewestSeconds, "there is too little time");
    } else if (header.game_type == kTopRow) {
      // Cells that are empty at the start already count towards this goal, so it must ask for at
      // least one more: with three gaps in the top row the least target is 4.
      goal_within(G::cols - std::ranges::count(board_.Filled(), 0, &Spot::row) + 1, G::cols);
    } else if (header.game_type == kRescue) {
      goal_within(1, board_.Where(IsAnimal).size() + layout_.Where(IsAnimal).size());
    } else if (kind_.monster != 0) {
      goal_within(1, board_.Where(IsSolidMonster).size());
    } else if (kind_.pivot != 0) {
      goal_within(1, 1);
    }
  }

  /// The player sees what the level asks for: an animal or monster lies wholly in the rows that
  /// show under the top bar when the board settles at the start, and the lowest of them well
  /// below the top of the view.
  void CheckGoalInView() {
    bool (*const is_goal)(int) = kind_.game_type == kRescue ? IsAnimal
                                 : kind_.monster != 0       ? IsSolidMonster
                                                            : nullptr;
    if (is_goal == nullptr) return;
    const int foot = SettledRow(level_);
    const int top = foot - Scroll::show_rows;
    const auto in_view = [&](Spot head) {
      // A piece without partners passes all_of at once, so only its own row counts.
      return head.row >= top && std::ranges::all_of(PartnersOf(board_[head]), [&](Partner part) {
               return (head + part.step).row >= top;
             });
    };
    const std::vector<Spot> goals = board_.Where(is_goal);
    Require(std::ranges::any_of(goals, in_view),
            "hides its goal above the rows in view at the start");
    // The last spot of the list is taken as the lowest goal. With the foot at row 20, a goal in
    // row 14 passes and one in row 13 does not.
    Require(goals.empty() || foot - goals.back().row <= kHighestGoalAboveFoot,
            "starts its lowest goal at the top edge of the view");
  }

  Faults faults;

 private:
  void Require(bool holds, std::string_view fault) {
    if (!holds) faults.push_back(fmt::format("level {}: {}", level_.number, fault));
  }

  void Require(bool holds, Spot spot, std::string_view fault) {
    if (!holds) Require(false, fmt::format("({}, {}) {}", spot.row, spot.col(), fault));
  }

  bool IsPivot(int code) const { return code == kSubBoardPivot || code == kind_.pivot; }

  /// Every code belongs to the game type, and every piece is whole and safe from eruptions.
  void CheckPieces(const Figure& figure) {
    // Gathers the cells reached from some piece's list of partners. The second loop then finds
    // multi-cell codes that no such list accounts for, such as a part left without the rest of its
    // piece.
    std::set<Spot> in_whole_pieces;
    for (const Spot spot : figure.Filled()) {
      const int code = figure[spot];
      if (PlainColour(code) != 0) continue;
      Require(code == kSubBoardMarker || FamilyOf(code) != nullptr, spot, "holds an unknown code");
      Require(!IsAnimal(code) || kind_.game_type == kRescue, spot, "is an animal outside a rescue");
      Require(!IsSolidMonster(code) || code == kind_.monster, spot, "is a monster of another type");
      for (const Partner& partner : PartnersOf(code)) {
        Require(figure[spot + partner.step] == partner.code, spot, "is part of a broken piece");
        // Both cells are entered even if the partner is wrong, so that the loop below does not
        // report the same break again.
        in_whole_pieces.insert({spot, spot + partner.step});
      }
      for (const Spot step : EruptionOf(code)) {
        const BubbleType hit = figure[spot + step];
        Require(hit == 0 || !(IsRope(hit) || IsPivot(hit) || IsAnimal(hit) || IsMultiCell(hit) ||
                              !IsAttached(hit) || hit > kSolid),
                spot, "erupts over a piece that must not freeze");
      }
    }
    for (const Spot spot : figure.Where(IsMultiCell)) {
      Require(in_whole_pieces.contains(spot), spot, "is part of a broken piece");
    }
  }

  void CheckHanging(const Figure& figure, const std::set<Spot>& hanging) {
    for (const Spot spot : figure.Where(IsAttached)) {
      Require(hanging.contains(spot), spot, "hangs from nothing");
    }
  }

  /// The colours that the launcher offers while `lowest` is the board's lowest row.
  std::set<int> ColoursOffered(int lowest) const {
    // Counts rows upwards from `lowest`, which is included: with 8 rows and `lowest` at 10, rows 3
    // to 10 supply the colours. A turning board offers the colours of all its rows.
    const int window = kind_.pivot != 0 ? board_.rows() : level_.number <= 5 ? 4 : 8;
    std::set<int> colours;
    for (const Spot spot : board_.Where(PlainColour)) {
      if (spot.row <= lowest && spot.row > lowest - window)
        colours.insert(PlainColour(board_[spot]));
    }
    return colours;
  }

  void CheckColours() {
    const std::vector<Spot> bubbles = board_.Where(IsAttached);
    Require(!bubbles.empty(), "there is no bubble");
    // The lines below read the last bubble, which an empty list does not have.
    if (bubbles.empty()) return;
    const int lowest = bubbles.back().row;
    // Tries each row as the lowest one left, as the board is shot away from below. On a turning
    // board the window spans all rows, so one pass is enough.
    for (int row = kind_.pivot != 0 ? lowest : 0; row <= lowest; ++row) {
      Require(!ColoursOffered(row).empty(), {row, 0}, "starts a row with no plain colour near it");
    }
    // The very first bubble that a new player is handed is always green.
    Require(level_.number != 1 || ColoursOffered(lowest).contains(3),
            "the first shot has no match");
    for (const Spot spot : board_.Where(IsRope)) {
      Require(ColoursOffered(spot.row).contains(board_[spot] - kRopeOffset), spot,
              "is a rope whose colour is not offered");
    }
  }

  /// Nothing above the top row or inside the first ring can be cut to make these cells drop.
  void CheckAnchorRow() {
    for (const Spot spot : board_.Filled()) {
      // Marks the cells that hold the rest up: the top row, or on a turning board those less than
      // three radii from the hub. Stubborn pieces may sit there only if the goal does not depend
      // on their removal.
      const bool anchored = kind_.pivot != 0 ? Distance(spot, kHub) < 3 * G::radius : spot.row == 0;
      if (!anchored || !IsStubborn(board_[spot])) continue;
      Require(!kind_.MustBeCleared() && kind_.game_type != kTopRow && !IsAnimal(board_[spot]), spot,
              "can never drop");
    }
  }

  void CheckShafts() {
    // Walks each half-column from the bottom row up, counting open rows in succession. Cells lie
    // where x + row is even; elsewhere the line runs between two cells and either one blocks it.
    // For x = 4, row 2 tests cell 4, and row 3 tests cells 3 and 5.
    for (int x = 0; x <= 2 * Spot::kMiddle; ++x) {
      int depth = 0;
      for (int row = board_.rows() - 1; row >= 0; --row) {
        const bool blocked = (x + row) % 2 == 0
                                 ? board_[{row, x}] != 0
                                 : board_[{row, x - 1}] != 0 || board_[{row, x + 1}] != 0;
        depth = blocked ? 0 : depth + 1;
        // Comparing for equality reports a shaft once, at its thirteenth open row, however much
        // higher it goes.
        Require(depth != kRowsThatStopShots, {row, x}, "tops a shaft that swallows shots");
      }
    }
  }

  /// A shot must be able to get past the pieces that it cannot remove.
  void CheckBarriers() {
    std::vector<std::set<int>> blocked(board_.rows());
    for (const Spot spot : board_.Where(IsStubborn)) {
      Require(spot.row > 1 || !IsMultiCell(board_[spot]), spot, "hides the bubble that holds it");
      // A stubborn cell blocks two half-columns in its own row and in the row above. Seven cells
      // side by side make 14, which is still allowed; an eighth makes 16 and is a fault. The sets
      // count overlapping half-columns once.
      for (int row = spot.row - 1; row <= spot.row; ++row) {
        if (row >= 0) blocked[row].insert({spot.x, spot.x + 1});
      }
    }
    for (int row = 0; row < board_.rows(); ++row) {
      Require(blocked[row].size() <= 2 * kWidestBarrier, {row, 0},
              "starts a row that is walled off");
    }
  }

  void CheckTurningBoard() {
    Require(board_[kHub] == kind_.pivot, kHub, "is not the pivot");
    for (const Spot spot : board_.Filled()) {
      Require(Distance(spot, kHub) <= kWidestWheel, spot, "is too far from the pivot");
    }
  }

  // The neighbours in the row below must be solid and coloured, while those beside and above must
  // be empty cells of the board. Further down, no stubborn piece may lie within three half-columns
  // to either side.
  void CheckCradle(Spot monster) {
    for (const Spot step : kAround) {
      const int code = board_[monster + step];
      if (step.row > 0) {
        Require(code > kSolid && PlainColour(code) != 0, monster, "is not cradled");
      } else {
        Require(code == 0 && (monster + step).OnBoard(), monster, "has no room");
      }
    }
    for (const Spot spot : board_.Filled()) {
      const bool below = spot.row > monster.row && std::abs(spot.x - monster.x) <= 3;
      Require(!below || !IsStubborn(board_[spot]), monster, "has no free fall");
    }
  }

  void CheckSubBoards() {
    const std::vector<Spot> markers =
        board_.Where([](int code) { return code == kSubBoardMarker; });
    const int add_type = level_.header.add_type;
    // Both comparisons work in both directions: a marker without a sub-board type is as much a
    // fault as a type without a marker, and likewise for ropes and a hung board.
    Require(markers.empty() == (add_type == 0), "the markers disagree with the header");
    Require(board_.Where(IsRope).empty() == (add_type != kHungSubBoard),
            "the ropes disagree with the header");
    // Later lines read the last marker and take the type to be one of the two sub-boards, so a
    // level without either ends here.
    if (markers.empty() || add_type == 0) return;

    Require(kind_.pivot == 0 && kind_.game_type != kCeiling, "this type takes no sub-board");
    const std::set<int> offered = ColoursOffered(markers.back().row);
    for (const Spot spot : layout_.Where(PlainColour)) {
      Require(offered.contains(layout_[spot]), spot, "of the sub-board has a foreign colour");
    }
    if (add_type == kRotatingSubBoards) {
      CheckWheels(markers);
    } else {
      CheckHungBoard(markers);
    }
  }

  void CheckWheels(const std::vector<Spot>& markers) {
    Require(layout_[kHub] == kSubBoardPivot, kHub, "of the wheel is not its hub");
    CheckHanging(layout_, layout_.HangingFrom({kHub}));
    float reach = 0;
    for (const Spot spot : layout_.Filled()) {
      const int code = layout_[spot];
      Require(!IsAnimal(code) && !IsSolidMonster(code) && code != kLightning && !IsMultiCell(code),
              spot, "does not work on a wheel");
      // The farthest piece sets the circle that the wheel sweeps, so the whole layout must be
      // measured before the markers are judged. With a reach of 100, attached bubbles of the board
      // must be more than 173 away from each marker.
      reach = std::max(reach, Distance(spot, kHub));
    }
    for (const Spot marker : markers) {
      Require(marker.row > 0 && std::abs(marker.x - Spot::kMiddle) <= 2, marker,
              "is too near an edge for a wheel");
      for (const Spot spot : board_.Where(IsAttached)) {
        Require(Distance(spot, marker) > reach + kWheelClearance, spot, "is in the wheel's way");
      }
    }
  }

  void CheckHungBoard(const std::vector<Spot>& markers) {
    Require(markers.size() == 1, "the hung board has several markers");
    Require(layout_[kHook] != 0 && !IsAnimal(layout_[kHook]), kHook, "cannot carry the hung board");
    CheckHanging(layout_, layout_.HangingFrom({kHook}));
    const std::vector<Spot> ropes = board_.Where(IsRope);
    // The missing ropes are already reported by CheckSubBoards, and RoomUnderRopes cannot take an
    // empty list.
    if (ropes.empty()) return;
    // The scroll leaves less room under ropes that stand far apart.
    const int room = RoomUnderRopes(ropes);
    const int drop = markers[0].row - ropes.back().row;
    Require(drop > 0 && drop <= room, markers[0], "hangs out of view");
    Require(layout_.rows() + room <= Scroll::show_rows, "the ropes start above the screen");
  }

  const Level& level_;
  const Kind& kind_;
  const Figure& board_;
  const Figure& layout_;
};

}  // namespace

int SettledRow(const Level& level) {
  const Figure& board = level.board;
  const int add_type = level.header.add_type;
  if (add_type == 0) return board.rows() - 1;
  // With a sub-board the loader counts the deepest bubble, and the scroll makes room below it.
  const auto is_marker = [](int code) { return code == kSubBoardMarker; };
  const std::vector<Spot> bubbles = board.Where(std::not_fn(is_marker));
  // The deepest bubble is the least that the result can be; a sub-board can only move it down.
  // Without the marker or ropes that place the sub-board, this row stands.
  int row = bubbles.empty() ? board.rows() - 1 : bubbles.back().row;
  const std::vector<Spot> markers = board.Where(is_marker);
  const std::vector<Spot> ropes = board.Where(IsRope);
  if (add_type == kRotatingSubBoards && !markers.empty()) {
    row = std::max(row, markers.back().row + SubBoards::kRowsUnderWheel);
  } else if (add_type == kHungSubBoard && !ropes.empty()) {
    // With the last rope in row 10, a layout of 5 rows and room for 4, the foot is row 19, unless
    // a bubble lies deeper.
    row = std::max(row, ropes.back().row + level.layout.rows() + RoomUnderRopes(ropes));
  }
  return row;
}

// Compose compares this list with that of LevelFaults to learn whether the view is the only thing
// wrong, so both must run the same check and word its faults alike.
Faults ViewFaults(const Level& level) {
  Inspection inspection(level);
  inspection.CheckGoalInView();
  return inspection.faults;
}

Faults PlacementFaults(const Level& level) {
  Inspection inspection(level);
  inspection.CheckPlacement();
  return inspection.faults;
}

Faults LevelFaults(const Level& level) {
  Inspection inspection(level);
  inspection.CheckPlacement();
  inspection.CheckStockAndGoal();
  inspection.CheckGoalInView();
  return inspection.faults;
}

}  // namespace tavrinel::levelgen
