/*
 * Works out which cells the special shots take, reading the grid cell by cell. The area methods
 * return lists for the caller to remove, though GetDoubleRange may set off lightning on the way;
 * GetWithball removes its groups itself through RemoveBubbles.
 */
#include "board/rules/board_rules.h"

namespace tavrinel {

namespace {

/// How many rows the clean shot's strip reaches.
constexpr int kStripRows = 10;

}  // namespace

Cells BoardRules::Gethorizontal(Index start) const {
  Cells row;
  for (Index cell{start.row, 0}; cell.in_row(); ++cell.col) {
    const Bubble* bubble = cells_.Get(cell);
    if (bubble && !SurvivesSweeps(bubble->type)) row.push_back(cell);
  }
  return row;
}

Cells BoardRules::GetDoubleRange(Index start) {
  const Vec2 centre = CellPosition(start);
  Cells area;
  for (int row = start.row - 2; row <= start.row + 2; ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      const Bubble* bubble = cells_.Get(cell);
      if (!bubble || IsPivot(bubble->type)) continue;
      if (!IsDoubleRangeCloseEnough(centre, CellPosition(cell))) continue;
      // Where Strike answers true, the lightning acts during the search and its cell stays out of
      // the returned area.
      if (bubble->type == kLightning && Strike(cell, None, true)) continue;
      area.push_back(cell);
    }
  }
  return area;
}

Cells BoardRules::GetClearobstacles(Index start) const {
  Cells strip;
  const auto take = [&](Index cell) {
    const Bubble* bubble = cells_.Get(cell);
    if (bubble && !SurvivesSweeps(bubble->type)) strip.push_back(cell);
  };
  for (int up = 0; up < kStripRows; ++up) {
    take({start.row - up, start.col});
    // Neighbouring rows are offset by half a cell, so each second row gives two cells to keep the
    // strip centred: a shot at row 5, column 3 takes columns 3 and 4 of row 4.
    if (up % 2 == 1) take({start.row - up, start.odd() ? start.col + 1 : start.col - 1});
  }
  return strip;
}

bool BoardRules::IsDoubleRangeCloseEnough(Vec2 pos1, Vec2 pos2) {
  // Cells two apart lie exactly on the rim; the slack keeps them in on a board that has turned.
  return IsCloseEnough(pos1, pos2, 2.0001f);
}

void BoardRules::GetWithball(Index start) {
  for (const Index cell : GetRange(start)) {
    // Read afresh each time, because removing an earlier group may have emptied this neighbour.
    const Bubble* bubble = cells_.Get(cell);
    if (!bubble || RainbowSkips(bubble->type)) continue;
    if (IsCloud(bubble->type) && RainbowMovesCloud(cell)) continue;
    RemoveBubbles(GetWithChain(cell), RemoveType::OtherRemoval);
  }
  RemoveBubbles({start}, RemoveType::OtherRemoval);
}

}  // namespace tavrinel
