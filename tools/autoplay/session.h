#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/players.h"
#include "autoplay/report.h"

namespace tavrinel::autoplay {

/// What is kept of a game besides its result.
struct Records {
  /// Told the state before the first shot and after each.
  std::function<void(const TraceLine&)> trace;
  /// The folder for a frame of the start, the middle and the end; empty for none.
  std::string screenshots;
};

/// Opens the play scene of the running engine on a level; throws if its files are missing or bad.
void OpenLevel(int level);

/// Plays the level of the open play scene until its win or loss panel shows.
Result PlayOpenLevel(Player& player, const Records& records = {});

/// How a level is to be played.
struct GameOptions {
  Skill skill = Skill::kSkilled;
  std::uint64_t seed = 1;
  /// If there are any, they are made in place of a player's own choice.
  std::vector<Move> moves;
  /// Empty means the game's own levels.
  std::string levels_dir;
  Records records;
};

/// Plays a level as a newcomer, in an engine of its own that stores nothing.
Result PlayLevel(int level, const GameOptions& options);

}  // namespace tavrinel::autoplay
