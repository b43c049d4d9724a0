#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/grid/catalogue.h"
#include "board/levels/level_format.h"
#include "board/state/singleton.h"

namespace tavrinel {

/// The level loader. A missing file is skipped and a bad one throws `LevelError`.
class Levels : public Singleton<Levels> {
 public:
  /// Forgets the grid read before, then reads the header and the grid of level `number`.
  void LoadLevelData(int number);
  /// Reads the header into `Commondata` and `G::rows`.
  void LoadShootBull(int number);
  /// Reads the grid and sets `G::rowsInData`.
  void LoadLevel(int number);
  /// The grid read is number 0; null when there is none.
  const LevelData* GetLevel(int number) const;
  int Count() const { return static_cast<int>(_levels.size()); }
  /// The animal that the grid read shows first (see `FirstAnimal`), worked out as it was read.
  BubbleType first_animal() const { return first_animal_; }

  /// The game type of level `nu`, or 0 when its header is missing or gives none. It never throws.
  int loadLevelTarget(int nu) const;
  /// The lines of "LevelType": the game type of each level from 1 on.
  std::vector<std::string> getLevelTypeList() const;

 private:
  std::vector<LevelData> _levels;
  BubbleType first_animal_ = None;
};

/// Reads the header of level `number`; nothing when it is missing.
std::optional<LevelHeader> ReadLevelHeader(int number);

/// Reads a grid or a layout of up to `rows` rows; nothing when it is missing.
std::optional<LevelData> ReadLevelGrid(const std::string& resource, int rows);

/// The animal of a grid's lowest cage, which a player sees first as the board rises from below:
/// `kSmallAnimal` (a rabbit), `kMiddleAnimal` (a puppy), `kBigAnimal` (a panda), or `None`.
BubbleType FirstAnimal(const LevelData& grid);

/// The animal that level `number` shows first, from its files as they are on disk; `None` when
/// they are missing, cannot be read or are refused. For the map, where the board has not read the
/// level.
BubbleType ReadFirstAnimal(int number);

/// Reads all files of a level without loading it, and says what is wrong with them, if anything.
std::optional<std::string> FindLevelError(int number);

/// Whether a level may be opened; when not, the reason is logged.
bool IsLevelPlayable(int number);

}  // namespace tavrinel
