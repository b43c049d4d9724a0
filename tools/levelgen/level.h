#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "board/levels/level_format.h"
#include "board/state/game_type.h"
#include "levelgen/figure.h"

namespace tavrinel::levelgen {

/// What a game type asks of its levels.
struct Kind {
  int game_type;
  std::string_view name;
  int pivot = 0;    ///< The code in the hub, if the whole board turns.
  int monster = 0;  ///< The code of the monsters to be caught, if any.

  bool CountsShots() const { return game_type != kTimed && game_type != kCeiling; }
  bool MustBeCleared() const { return pivot != 0 || !CountsShots(); }
};

/// The nine game types.
std::span<const Kind> Kinds();

/// One level as its files describe it.
struct Level {
  int number = 0;
  LevelHeader header;
  Figure board;
  Figure layout;  ///< The sub-board, if the header asks for one.

  const Kind& kind() const;
  /// Gives the level its shots or, if it is timed, its seconds.
  void SetStock(int stock);
};

/// The text of every file that `levels` make, by file name, the list of game types included.
std::map<std::string, std::string> LevelFiles(std::span<const Level> levels);

/// Writes the levels' files, and deletes the layouts of those that have no sub-board.
void WriteLevels(std::span<const Level> levels, const std::filesystem::path& folder);

/// Reads a level with the game's own parser; throws if a file is missing or breaks the grammar.
Level ReadLevel(int number, const std::filesystem::path& folder);

/// Reads or writes a whole file, or throws.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);

}  // namespace tavrinel::levelgen
