#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/state/g.h"
#include "engine/core/math.h"

namespace tavrinel {

inline constexpr float kSqrt3 = 1.7320508f;
/// The distance between the centres of two rows.
inline constexpr float kRowHeight = kSqrt3 * G::radius;

/// A cell: row 0 is the top, and odd rows lie half a cell to the right.
struct Index {
  int row = 0;
  int col = 0;

  bool odd() const { return (row & 1) != 0; }
  Index left() const { return {row, col - 1}; }
  Index right() const { return {row, col + 1}; }
  Index up_left() const { return {row - 1, odd() ? col : col - 1}; }
  Index up_right() const { return {row - 1, odd() ? col + 1 : col}; }
  Index down_left() const { return {row + 1, odd() ? col : col - 1}; }
  Index down_right() const { return {row + 1, odd() ? col + 1 : col}; }

  /// The column is one that its row has: 0 to 10 in even rows, 0 to 9 in odd ones.
  bool in_row() const { return col >= 0 && col < (odd() ? G::cols - 1 : G::cols); }

  bool operator==(const Index&) const = default;
};

using Cells = std::vector<Index>;

/// The cell that a turning board hangs from.
inline constexpr Index kPivotCell{4, 5};

/// A rectangle by its left-bottom corner and its size.
class LBRect {
 public:
  LBRect() = default;
  LBRect(float left, float bottom, float width, float height)
      : _left(left), _bottom(bottom), _width(width), _height(height) {}

  float left() const { return _left; }
  float right() const { return _left + _width; }
  float bottom() const { return _bottom; }
  float top() const { return _bottom + _height; }
  float width() const { return _width; }
  float height() const { return _height; }

  /// Keeps the bottom edge where it is.
  void set_top(float top) { _height = top - _bottom; }

  bool IsInInnerOffset(float offset, float x, float y) const {
    return x >= left() + offset && x <= right() - offset && y >= bottom() + offset &&
           y <= top() - offset;
  }
  bool IsInBounds(Vec2 hit) const { return IsInInnerOffset(0, hit.x, hit.y); }

 private:
  float _left = 0;
  float _bottom = 0;
  float _width = 0;
  float _height = 0;
};

class Bubble;
class CellStore;
class Squares;

/// Which cells beside a bubble that a shot hit on a board that turns or falls may take the shot.
enum class Beside {
  /// All but the cells aslant of an odd row's first and last, on their open side.
  kUsual,
  /// Every cell beside it that the board has.
  kEvery,
};

/// The geometry of the hexagonal grid.
struct Misc {
  /// The centre of a cell.
  static Vec2 IndexToPosition(const LBRect& bounds, Index cell);

  /// The cell under a point; it lies outside the grid when the point does.
  static Index PositionToIndex(const LBRect& bounds, Vec2 point);

  /// Up-left, up-right, left, right, down-left, down-right; also those outside the grid.
  static std::array<Index, 6> GetNeighbours(Index cell) {
    return {cell.up_left(), cell.up_right(),  cell.left(),
            cell.right(),   cell.down_left(), cell.down_right()};
  }

  /// The free cell beside the bubble that was hit that is nearest to `position`, if any: on the
  /// turning classic board, a rotating sub-board and the hung one.
  static std::optional<Index> PositionToRotalIndex2(const Bubble& collider_ball, Vec2 position,
                                                    const CellStore& cells, const Squares& squares,
                                                    Beside beside);
  static std::optional<Index> PositionToIndexRotate(const Bubble& collider_ball, Vec2 position,
                                                    const CellStore& cells, const Squares& squares,
                                                    Beside beside);
  static std::optional<Index> PositionToRotalIndex3(const Bubble& collider_ball, Vec2 position,
                                                    const CellStore& cells, const Squares& squares,
                                                    Beside beside);

  /// Where a cell of a board that turns or falls is now.
  static Vec2 IndexToRotalPosition(Index cell, const Squares& squares);
};

/// Whether two bubbles at these points touch; `collisionEpsilon` 1 is rim to rim.
inline bool IsCloseEnough(Vec2 pos1, Vec2 pos2, float collisionEpsilon) {
  const float reach = 2 * G::radius * collisionEpsilon;
  return SquaredDistance(pos1, pos2) <= reach * reach;
}

}  // namespace tavrinel
