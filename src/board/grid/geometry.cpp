#include "board/grid/geometry.h"

#include "board/grid/cell_store.h"
#include "board/grid/squares.h"
#include "board/state/game_type.h"

namespace tavrinel {

namespace {

/// The search of all boards that turn or fall. Rows past `last_row` are not offered.
Index NearestFreeNeighbour(Index hit, Vec2 position, const CellStore& cells, const Squares& squares,
                           int last_row) {
  const bool left = hit.col > 0;
  const bool right = hit.right().in_row();
  const bool down = hit.row < last_row;
  const bool up = hit.row > 0;
  const std::pair<bool, Index> candidates[] = {{left, hit.left()},
                                               {right, hit.right()},
                                               {down && left, hit.down_left()},
                                               {down && right, hit.down_right()},
                                               {up && left, hit.up_left()},
                                               {up && right, hit.up_right()}};
  Index nearest;
  float least = 1e8f;
  for (const auto& [offered, cell] : candidates) {
    if (!offered || cells.Get(cell)) continue;
    const float distance = SquaredDistance(position, squares.GetSquare(cell).position());
    if (distance < least) {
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
  Index cell{floor((bounds.top() - r - point.y + r * 0.8660254f) / kRowHeight), 0};
  const float across = point.x - bounds.left();
  cell.col = cell.odd() ? std::min(floor((std::max(across, r) - r) / (2 * r)), G::cols - 2)
                        : floor(std::max(across, 0.0f) / (2 * r));
  return cell;
}

Index Misc::PositionToRotalIndex2(const Bubble& collider_ball, Vec2 position,
                                  const CellStore& cells, const Squares& squares) {
  return NearestFreeNeighbour(collider_ball.cell(), position, cells, squares, 10);
}

Index Misc::PositionToIndexRotate(const Bubble& collider_ball, Vec2 position,
                                  const CellStore& cells, const Squares& squares) {
  return NearestFreeNeighbour(collider_ball.cell(), position, cells, squares, LastSubBoardRow());
}

Index Misc::PositionToRotalIndex3(const Bubble& collider_ball, Vec2 position,
                                  const CellStore& cells, const Squares& squares) {
  return PositionToIndexRotate(collider_ball, position, cells, squares);
}

Vec2 Misc::IndexToRotalPosition(Index cell, const Squares& squares) {
  return squares.GetSquare(cell).position();
}

}  // namespace tavrinel
