#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/batch.h"

namespace tavrinel::autoplay {

/// A won game, to be played again move for move.
struct Recording {
  int level = 0;
  std::uint64_t seed = 1;
  std::vector<Move> moves;

  bool operator==(const Recording&) const = default;
};

/// By level.
using Recordings = std::map<int, Recording>;

/// Reads a file of recordings: after comments that begin with '#', a line "level seed moves"
/// for each level, the moves as `ToText` writes them. Throws `std::runtime_error`, naming the
/// line, for anything else.
Recordings ReadRecordings(std::string_view text);

/// The file that `ReadRecordings` reads, with a header that says how it is made.
std::string WriteRecordings(const Recordings& recordings);

/// Plays each of the batch's levels on seeds from the batch's own on, `tries` of them at most,
/// until its player wins, and keeps the first win whose moves win again when they are replayed.
/// The levels that are not won lose their recordings; they are returned, in the batch's order.
std::vector<int> RecordWins(const Batch& batch, int tries, Recordings& recordings);

/// Replays every recording, shared out among `jobs` processes, and returns, by level, the line
/// of JSON of each replay that did not win.
std::map<int, std::string> FailedReplays(const Recordings& recordings, int jobs);

}  // namespace tavrinel::autoplay
