#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "autoplay/moves.h"

namespace tavrinel::autoplay {

enum class Ending {
  kWin,
  kLoss,
  /// The player has stopped and the level goes on.
  kOpen,
  /// The level can no longer end.
  kStuck,
  kError,
};

/// How a game went.
struct Result {
  int level = 0;
  int type = 0;
  Ending ending = Ending::kOpen;
  int stars = 0;
  int score = 0;
  int shots = 0;
  double game_seconds = 0;
  /// What the error was.
  std::string message{};
  /// What the player did, if its turns can be played again.
  std::vector<Move> moves{};

  bool failed() const { return ending == Ending::kStuck || ending == Ending::kError; }
};

/// The state of a level after a shot; shot 0 stands for the start.
struct TraceLine {
  int shot = 0;
  float angle = 0;
  /// The code of the bubble that was fired.
  int fired = 0;
  int score = 0;
  int shots_left = 0;
  int goal = 0;
  /// The codes of the classic board, row by row, with 0 for an empty cell.
  std::vector<std::vector<int>> grid{};
  /// The same of each sub-board that is still in play, if the level has sub-boards.
  std::vector<std::vector<std::vector<int>>> sub_boards{};
};

/// Each as one line of JSON, without the line's end.
std::string ToJson(const Result& result);
std::string ToJson(const TraceLine& line);

/// Reads a line that `ToJson` wrote of a result, whose moves it leaves out; throws
/// `std::runtime_error` for anything else.
Result ResultFromJson(std::string_view line);

}  // namespace tavrinel::autoplay
