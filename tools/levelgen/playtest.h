#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "levelgen/level.h"

namespace tavrinel::levelgen {

/// The levels that every player should win, and those whose three stars a task asks for.
inline constexpr int kLastGentleLevel = 20;
inline constexpr int kStarTaskLevels[] = {15, 22, 36, 90, 109, 160};

/// How one game of one level went.
struct Outcome {
  bool won = false;
  int stars = 0;
  int needed = 0;  ///< The least stock with which the game would have gone the same way.
  double seconds = 0;
  std::string trouble;  ///< What went wrong if the game was neither won nor lost.
};

using Outcomes = std::vector<Outcome>;

/// Both players' games of one level.
struct Trial {
  Outcomes skilled;
  Outcomes casual;
};

/// The share of the games that were won with at least `stars` stars.
double WinRate(const Outcomes& games, int stars = 0);

/// Plays levels through the real game by running the test player.
struct Playtest {
  std::filesystem::path autoplay;
  int jobs = 1;

  /// Plays each level once with each of `seeds` seeds from `first_seed` on; by level number.
  std::map<int, Outcomes> Play(std::span<const Level> levels, std::string_view player,
                               int first_seed, int seeds) const;
  /// The same with both players.
  std::map<int, Trial> Try(std::span<const Level> levels, int first_seed, int seeds) const;
};

}  // namespace tavrinel::levelgen
