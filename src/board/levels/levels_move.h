#pragma once

#include <vector>

#include "board/levels/level_format.h"

namespace tavrinel {

/// The loader of a level's sub-board layout. A bad file throws `LevelError`.
class LevelsMove {
 public:
  /// Forgets the layout read before and reads that of level `number`.
  void LoadLevelData(int number);
  /// Reads a layout of up to `G::moverows` rows and sets `G::rowsMoveData`; skips a missing file.
  void LoadLevel(int number);
  /// The layout read is number 0; null when there is none.
  const LevelDataMove* GetLevel(int number) const;
  int Count() const { return static_cast<int>(_levels.size()); }

 private:
  std::vector<LevelDataMove> _levels;
};

}  // namespace tavrinel
