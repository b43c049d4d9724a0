/*
 * Answers which colours and bubbles of a sub-board are in play, mostly from its lowest rows, and
 * empties the grid for a new attempt.
 */
#include "subboards/move_bubble_grid.h"

#include "board/state/game_type.h"
#include "engine/scene/scene.h"

namespace tavrinel {

void MoveBubbleGrid::ResetBox() {
  // G::moverows must hold the new board's row count by now.
  Resize(G::moverows);
  if (!AddTypeIs(kHungSubBoard)) return;
  for (Object* bubble : FindAllWithTag(kSubBoardTag)) bubble->Destroy();
}

std::vector<BubbleType> MoveBubbleGrid::GetAllUniqueTypes() const {
  return DistinctTypes(Lowest(AddTypeIs(kRotatingSubBoards) ? _rows : 4, IsColor));
}

std::vector<Bubble*> MoveBubbleGrid::GetAllBubbleCanMoveTo() const {
  return Lowest(GameTypeIs(kTurningMonster) ? _rows : 8, IsBoardColor);
}

std::vector<BubbleType> MoveBubbleGrid::GetAllWindowShowUniqueTypes() const {
  std::vector<Bubble*> shown;
  for (const Index cell : Occupied()) {
    // With MaxRow() at 7, rows 4, 5 and 6 count and row 7 does not.
    const bool in_window = cell.row >= MaxRow() - 3 && cell.row < MaxRow();
    if (in_window && IsBoardColor(Get(cell)->type)) shown.push_back(Get(cell));
  }
  return DistinctTypes(shown);
}

}  // namespace tavrinel
