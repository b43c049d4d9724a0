#pragma once

// The grammar of the level files. Everything here works on plain text and touches no game state.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/state/g.h"

namespace tavrinel {

/// A level file breaks the grammar or the limits; reads as "leveldata7.txt:3: what is wrong".
class LevelError : public std::runtime_error {
 public:
  LevelError(std::string_view resource, int line, std::string_view problem);
};

/// The resource names of a level's three files; on disk each has ".txt" added.
std::string HeaderResource(int level);
std::string GridResource(int level);
std::string LayoutResource(int level);

/// The most rows that a sub-board's layout may have.
inline constexpr int kRotatingBoardRows = 12;
inline constexpr int kHungBoardRows = 100;

/// The four values of a level's header file.
struct LevelHeader {
  int shots = 0;
  int game_type = 1;
  int target = 1;
  int add_type = 0;

  /// The most rows that the level's grid may have.
  int GridRows() const { return game_type == 4 || game_type == 7 ? 11 : 250; }
  /// The most rows that the level's sub-board layout may have.
  int LayoutRows() const { return add_type == 1 ? kRotatingBoardRows : kHungBoardRows; }
};

/// A parsed grid: the classic board's, or a sub-board's layout.
struct LevelData {
  /// The token of each cell as `data[row][col]`; "-" where there is no bubble.
  std::vector<std::array<std::string, G::cols>> data;
  /// How many of the rows the file gave.
  int lines = 0;

  /// The number in a cell as written, so 101 to 200 are not reduced; nothing for an empty cell.
  std::optional<int> Code(int row, int col) const;
};
using LevelDataMove = LevelData;

/// Parses a header, or throws a `LevelError` that names `resource`.
LevelHeader ParseLevelHeader(std::string_view text, std::string_view resource);

/// Parses only the game type of a header, or throws likewise.
int ParseGameType(std::string_view text, std::string_view resource);

/// Parses a grid into `rows` rows, or throws a `LevelError` that names `resource`.
LevelData ParseLevelGrid(std::string_view text, std::string_view resource, int rows);

}  // namespace tavrinel
