#pragma once

#include <optional>
#include <string>
#include <vector>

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

  /// The game type of level `nu`, or 0 when its header is missing or gives none. It never throws.
  int loadLevelTarget(int nu) const;
  /// The lines of "LevelType": the game type of each level from 1 on.
  std::vector<std::string> getLevelTypeList() const;

 private:
  std::vector<LevelData> _levels;
};

/// Reads the header of level `number`; nothing when it is missing.
std::optional<LevelHeader> ReadLevelHeader(int number);

/// Reads a grid or a layout of up to `rows` rows; nothing when it is missing.
std::optional<LevelData> ReadLevelGrid(const std::string& resource, int rows);

/// Reads all files of a level without loading it, and says what is wrong with them, if anything.
std::optional<std::string> FindLevelError(int number);

/// Whether a level may be opened; when not, the reason is logged.
bool IsLevelPlayable(int number);

}  // namespace tavrinel
