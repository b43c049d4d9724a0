/*
 * Reads a sub-board layout with the same parser as the main grid and keeps it for `GetLevel`;
 * `G::moverows` must already hold the row limit that the parse enforces.
 */
#include "board/levels/levels_move.h"

#include "board/levels/levels.h"
#include "board/state/g.h"

namespace tavrinel {

void LevelsMove::LoadLevelData(int number) {
  _levels.clear();
  LoadLevel(number);
}

void LevelsMove::LoadLevel(int number) {
  std::optional<LevelDataMove> layout = ReadLevelGrid(LayoutResource(number), G::moverows);
  if (!layout) return;
  // A count of rows, whereas `G::rowsInData` is the index of the last one.
  G::rowsMoveData = layout->lines;
  _levels.push_back(*std::move(layout));
}

const LevelDataMove* LevelsMove::GetLevel(int number) const {
  return number >= 0 && number < Count() ? &_levels[number] : nullptr;
}

}  // namespace tavrinel
