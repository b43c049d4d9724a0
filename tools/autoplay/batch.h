#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "autoplay/session.h"

namespace tavrinel::autoplay {

/// The numbers of a list such as "1-20,35"; throws `std::runtime_error` for anything else.
std::vector<int> ParseLevels(std::string_view list);

/// A run over many levels.
struct Batch {
  std::vector<int> levels;
  GameOptions game;
  bool trace = false;
  int jobs = 1;
};

/// Plays a level as `PlayLevel` does, in a worker of `RunForked`, which a game that hangs within
/// one frame brings down.
Result PlayInWorker(int level, const GameOptions& game);

/// Plays the levels in forked processes and writes their lines to `out`, in the order of the
/// list. False if a level got stuck or met an error.
bool PlayBatch(const Batch& batch, std::FILE* out);

}  // namespace tavrinel::autoplay
