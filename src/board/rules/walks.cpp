/*
 * Finds groups of matching bubbles and bubbles that have lost their hold, by breadth-first walks
 * over the grid. The walks share one table of visited flags, so each clears it first and a new
 * walk discards the marks of the last. Reset must size the table before any walk.
 */
#include <algorithm>

#include "board/rules/board_rules.h"

namespace tavrinel {

void BoardRules::Reset(int rows) {
  rows_ = rows;
  _visited.assign(static_cast<std::size_t>(rows) * G::cols, 0);
  deepest_visited_ = 0;
}

bool BoardRules::IsIndexValid(Index cell) const {
  return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < G::cols;
}

// Lists the occupied cells around this one, leaving out pivots. With odd() false, row 4, column 5
// has slanted neighbours in column 4, with odd() true in column 6. It relies on Get giving null
// off the grid.
Cells BoardRules::GetRange(Index cell) const {
  const int aslant = cell.odd() ? cell.col + 1 : cell.col - 1;
  Cells range{cell.left(),
              cell.right(),
              {cell.row + 1, aslant},
              {cell.row + 1, cell.col},
              {cell.row - 1, aslant},
              {cell.row - 1, cell.col}};
  std::erase_if(range, [this](Index neighbour) {
    const Bubble* bubble = cells_.Get(neighbour);
    return !bubble || IsPivot(bubble->type);
  });
  return range;
}

Cells BoardRules::GetChain(Index start) {
  return Shooter() ? Group(start, Shooter()->type) : Cells{};
}

Cells BoardRules::GetWithChain(Index start) {
  const Bubble* bubble = cells_.Get(start);
  return bubble ? Group(start, bubble->type) : Cells{};
}

Cells BoardRules::GetUnlinked() {
  ClearVisitedList();
  Cells anchors = TopAnchors();
  for (const Index anchor : anchors) Mark(anchor);
  return Unreached(std::move(anchors));
}

Cells BoardRules::GetUnlinkedRotate() {
  // The pivot is marked only when the walk comes back to it, so a pivot on its own drops.
  ClearVisitedList();
  return Unreached({kPivotCell});
}

void BoardRules::ClearVisitedList() {
  std::ranges::fill(_visited, 0);
  deepest_visited_ = 0;
}

void BoardRules::Mark(Index cell) {
  _visited[cell.row * G::cols + cell.col] = 1;
  deepest_visited_ = std::max(deepest_visited_, cell.row);
}

bool BoardRules::InNewChain(Index next, BubbleType type) const {
  const Bubble* bubble = cells_.Get(next);
  // The index check stands before Visited, so cells off the grid are never looked up in the table.
  if (!bubble || type == None || !IsIndexValid(next) || Visited(next)) return false;
  return bubble->type == type || (traits_.ropes_match && bubble->type == type + kRopeOffset);
}

/// Grows `queue`, breadth first, by every neighbour that `joins` it.
template <class Joins>
void BoardRules::Flood(Cells& queue, const Joins& joins) {
  // Goes by index because push_back may move the queue's storage while it is being walked.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const Index neighbour : Misc::GetNeighbours(queue[next])) {
      if (!joins(neighbour)) continue;
      // Marked when queued, not when reached, so a cell beside two queued cells enters once.
      // `joins` must refuse visited cells, or the walk would not end.
      Mark(neighbour);
      queue.push_back(neighbour);
    }
  }
}

// The start is counted without a look at its type, so a lone landing gives a group of one.
Cells BoardRules::Group(Index start, BubbleType type) {
  ClearVisitedList();
  Mark(start);
  Cells group{start};
  Flood(group, [&](Index cell) { return InNewChain(cell, type); });
  return group;
}

// Expects a cleared table and the seeds as starting points. With no seeds, every occupied cell
// comes back as loose.
Cells BoardRules::Unreached(Cells seeds) {
  Flood(seeds,
        [this](Index cell) { return IsIndexValid(cell) && !Visited(cell) && cells_.Get(cell); });
  Cells loose = cells_.Occupied();
  std::erase_if(loose, [this](Index cell) { return Visited(cell); });
  return loose;
}

}  // namespace tavrinel
