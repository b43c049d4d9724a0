#pragma once

#include "board/state/commondata.h"

namespace tavrinel {

/// The values of `Commondata::current_game_type`.
enum GameType : int {
  kTimed = 1,
  kTopRow = 2,
  kRescue = 3,
  kTurningMonster = 4,
  kBears = 5,
  kCeiling = 6,
  kTurningEnergy = 7,
  kLions = 51,
  kDragons = 52,
};

/// The values of `Commondata::current_game_addType`.
enum AddType : int { kNoSubBoard = 0, kRotatingSubBoards = 1, kHungSubBoard = 2 };

inline bool GameTypeIs(GameType type) { return Commondata::current_game_type == type; }
inline bool AddTypeIs(AddType type) { return Commondata::current_game_addType == type; }

/// The whole classic board is a wheel.
inline bool IsTurningGame() { return GameTypeIs(kTurningMonster) || GameTypeIs(kTurningEnergy); }

/// Monsters are to be dropped into the pots.
inline bool IsMonsterGame() {
  return GameTypeIs(kBears) || GameTypeIs(kLions) || GameTypeIs(kDragons);
}

/// The level has a stock of shots.
inline bool CountsShots() { return !GameTypeIs(kTimed) && !GameTypeIs(kCeiling); }

}  // namespace tavrinel
