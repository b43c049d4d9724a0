#pragma once

#include <array>
#include <compare>
#include <set>
#include <vector>

#include "board/grid/catalogue.h"
#include "board/state/g.h"

namespace tavrinel::levelgen {

/// A cell of the hexagonal grid. `x` counts half cells from the left, so it is even in even rows
/// and odd in odd rows, and a step to a neighbour is the same sum in every row.
struct Spot {
  int row = 0;
  int x = 0;

  static constexpr int kMiddle = G::cols - 1;

  static constexpr Spot At(int row, int col) { return {row, 2 * col + row % 2}; }
  constexpr int col() const { return x / 2; }
  constexpr bool OnBoard() const { return row >= 0 && x >= 0 && x <= 2 * kMiddle; }
  /// The same cell on the other side of the middle line.
  constexpr Spot Mirrored() const { return {row, 2 * kMiddle - x}; }

  constexpr Spot operator+(Spot step) const { return {row + step.row, x + step.x}; }
  constexpr Spot operator-(Spot step) const { return {row - step.row, x - step.x}; }
  // NOLINTNEXTLINE(modernize-use-nullptr): the checker takes the defaulted order for a literal 0
  constexpr auto operator<=>(const Spot&) const = default;
};

inline constexpr Spot kUpLeft{-1, -1}, kUpRight{-1, 1}, kLeft{0, -2}, kRight{0, 2};
inline constexpr Spot kDownLeft{1, -1}, kDownRight{1, 1};
inline constexpr std::array kAround = {kUpLeft, kUpRight, kLeft, kRight, kDownLeft, kDownRight};

/// What a turning board or a rotating sub-board turns about.
inline constexpr Spot kHub = Spot::At(4, 5);
/// What the hung sub-board hangs from.
inline constexpr Spot kHook = Spot::At(0, 5);

/// The distance between two cells' centres in play units.
float Distance(Spot a, Spot b);

/// A board's codes as a level file writes them, with 0 for an empty cell.
class Figure {
 public:
  /// The code in a cell; 0 also for a cell that is not on the board.
  BubbleType operator[](Spot spot) const;
  /// Writes a cell of the board, which grows downward as needed.
  void Set(Spot spot, int code);

  int rows() const { return static_cast<int>(rows_.size()); }
  /// The occupied cells in reading order.
  std::vector<Spot> Filled() const;
  /// The occupied cells whose code passes `test`, in reading order.
  template <class Test>
  std::vector<Spot> Where(Test test) const {
    std::vector<Spot> spots = Filled();
    std::erase_if(spots, [&](Spot spot) { return !test((*this)[spot]); });
    return spots;
  }

  /// The cells that hang from `anchors`, they included. Monsters and markers carry nothing.
  std::set<Spot> HangingFrom(const std::vector<Spot>& anchors) const;
  /// The cells that hang from row 0.
  std::set<Spot> HangingFromTop() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): as above
  auto operator<=>(const Figure&) const = default;

 private:
  std::vector<std::array<int, G::cols>> rows_;
};

}  // namespace tavrinel::levelgen
