/*
 * Converts between cells and points. Within fixed bounds this is plain arithmetic; on a board that
 * turns or falls, the squares that move with it give the positions. The three lookups for a
 * landing shot share one search, which tries the six cells round the bubble that was hit and keeps
 * the nearest free one. They differ just in the last row they offer.
 */
#include "board/grid/geometry.h"

#include "board/grid/cell_store.h"
#include "board/grid/squares.h"
#include "board/state/game_type.h"

namespace tavrinel {

namespace {

/// The search of all boards that turn or fall. Rows past `last_row` are not offered.
std::optional<Index> NearestFreeNeighbour(Index hit, Vec2 position, const CellStore& cells,
                                          const Squares& squares, int last_row, Beside beside) {
  const bool left = hit.col > 0;
  const bool right = hit.right().in_row();
  // The rows above and below share a parity, so one test tells for both diagonals of a side.
  const bool every = beside == Beside::kEvery;
  // From column 0 of an odd row, the cell aslant to the left is column 0 of the next row, which
  // exists although nothing lies directly left. Only kEvery offers it; the same goes for column 10
  // seen from column 9.
  const bool left_aslant = every ? hit.up_left().in_row() : left;
  const bool right_aslant = every ? hit.up_right().in_row() : right;
  const bool down = hit.row < last_row;
  const bool up = hit.row > 0;
  const std::pair<bool, Index> candidates[] = {{left, hit.left()},
                                               {right, hit.right()},
                                               {down && left_aslant, hit.down_left()},
                                               {down && right_aslant, hit.down_right()},
                                               {up && left_aslant, hit.up_left()},
                                               {up && right_aslant, hit.up_right()}};
  std::optional<Index> nearest;
  float least = 0;
  for (const auto& [offered, cell] : candidates) {
    if (!offered || cells.Get(cell)) continue;
    const float distance = SquaredDistance(position, squares.GetSquare(cell).position());
    // On a tie the earlier candidate stays, so a cell in the same row wins over one below, and
    // that over one above.
    if (!nearest || distance < least) {
      least = distance;
      nearest = cell;
    }
  }
  return nearest;
}

int LastSubBoardRow() { return AddTypeIs(kRotatingSubBoards) ? 10 : 99; }

}  // namespace

Vec2 Misc::IndexToPosition(const LBRect& bounds, Index cell) {
  constexpr float r = G::radius;
  return {bounds.left() + (cell.odd() ? 2 * r : r) + 2 * r * static_cast<float>(cell.col),
          bounds.top() - r - kRowHeight * static_cast<float>(cell.row)};
}

Index Misc::PositionToIndex(const LBRect& bounds, Vec2 point) {
  constexpr float r = G::radius;
  const auto floor = [](float value) { return static_cast<int>(std::floor(value)); };
  // The added 0.866 radii are half a row height, which puts the border midway between two rows:
  // the centre of row 2 gives 2.5, so 2. Floor turns a small negative value into row -1, where a
  // plain cast would give row 0.
  Index cell{floor((bounds.top() - r - point.y + r * 0.8660254f) / kRowHeight), 0};
  const float across = point.x - bounds.left();
  // The row must be known first, as odd rows start one radius further in: 8 radii across gives 7 /
  // 2 there, so column 3. Points too far left fall into column 0; only odd rows also limit the
  // right side.
  cell.col = cell.odd() ? std::min(floor((std::max(across, r) - r) / (2 * r)), G::cols - 2)
                        : floor(std::max(across, 0.0f) / (2 * r));
  return cell;
}

std::optional<Index> Misc::PositionToRotalIndex2(const Bubble& collider_ball, Vec2 position,
                                                 const CellStore& cells, const Squares& squares,
                                                 Beside beside) {
  return NearestFreeNeighbour(collider_ball.cell(), position, cells, squares, 10, beside);
}

std::optional<Index> Misc::PositionToIndexRotate(const Bubble& collider_ball, Vec2 position,
                                                 const CellStore& cells, const Squares& squares,
                                                 Beside beside) {
  return NearestFreeNeighbour(collider_ball.cell(), position, cells, squares, LastSubBoardRow(),
                              beside);
}

std::optional<Index> Misc::PositionToRotalIndex3(const Bubble& collider_ball, Vec2 position,
                                                 const CellStore& cells, const Squares& squares,
                                                 Beside beside) {
  return PositionToIndexRotate(collider_ball, position, cells, squares, beside);
}

Vec2 Misc::IndexToRotalPosition(Index cell, const Squares& squares) {
  return squares.GetSquare(cell).position();
}

}  // namespace tavrinel
