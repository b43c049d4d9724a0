#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"

namespace tavrinel {

/// A code at a cell of a level.
struct Placed {
  int row;
  int col;
  int code;
};

/// Rows with a full top row of colour 6 and these codes. Nothing drops before the first landing,
/// so pieces may float. Row 8 lies at y = 18 and column 5 of the even rows above the launcher.
inline std::vector<std::string> RowsWith(const std::vector<Placed>& pieces) {
  std::vector<std::string> rows{"6 6 6 6 6 6 6 6 6 6 6"};
  for (int row = 1; row <= std::ranges::max(pieces, {}, &Placed::row).row; ++row) {
    std::string& line = rows.emplace_back();
    for (int col = 0; col < G::cols; ++col) {
      const auto here = std::ranges::find_if(
          pieces, [&](const Placed& piece) { return piece.row == row && piece.col == col; });
      line += (here == pieces.end() ? "-" : std::to_string(here->code)) + " ";
    }
  }
  return rows;
}

class PieceTest : public PlayLevelTest {
 protected:
  static float AngleTo(Vec2 point) { return AngleOf(point - board().flight.GetShooterPosition()); }
  static float Heading() { return AngleOf({board().flight._dx, board().flight._dy}); }
  static Bubble* At(int row, int col) { return board()._grid.Get(row, col); }

  /// Runs until a clip has been played, and tells whether that was before the flight ended.
  static bool FlyUntilSound(std::string_view clip) {
    robot::RunUntil([&] { return audio().TimesPlayed(clip) > 0 || !board().flight._fired; });
    return audio().TimesPlayed(clip) > 0;
  }
};

}  // namespace tavrinel
