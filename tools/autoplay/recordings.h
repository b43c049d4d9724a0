#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/batch.h"

namespace tavrinel::autoplay {

/// A won game, to be played again move for move, and what it came to, which its replay must
/// come to again.
struct Recording {
  int level = 0;
  std::uint64_t seed = 1;
  std::vector<Move> moves;
  /// The final score, with all that the end of the level adds.
  int score = 0;
  int stars = 0;
  /// The shots fired by the moves; the bonus bubbles of the win are not counted.
  int shots = 0;

  bool operator==(const Recording&) const = default;
};

/// By level.
using Recordings = std::map<int, Recording>;

/// Reads a file of recordings: after comments that begin with '#', a line
/// "level seed score stars shots moves" for each level, the moves as `ToText` writes them.
/// Throws `std::runtime_error`, naming the line, for anything else.
Recordings ReadRecordings(std::string_view text);

/// The file that `ReadRecordings` reads, with a header that says how it is made.
std::string WriteRecordings(const Recordings& recordings);

/// How a replay differs from what was recorded, such as "score 31250, recorded 30800; stars 2,
/// recorded 3" or "lost, recorded a win; ..."; empty if it won with the same score, stars and
/// shots.
std::string Differences(const Recording& recorded, const Result& replayed);

/// Plays each of the batch's levels on seeds from the batch's own on, `tries` of them at most,
/// until its player wins, and keeps the first win whose moves win again when they are replayed,
/// with that replay's score, stars and shots. Tells `out` how each new win differs from the line
/// it replaces. The levels that are not won lose their recordings; they are returned, in the
/// batch's order.
std::vector<int> RecordWins(const Batch& batch, int tries, Recordings& recordings, std::FILE* out);

/// Replays every recording, shared out among `jobs` processes, on the level files of
/// `levels_dir` (the game's own if it is empty), and returns how each went, by level.
std::map<int, Result> Replay(const Recordings& recordings, int jobs,
                             const std::string& levels_dir = {});

/// Replays the recordings of the batch's levels and gives each that is won again the score,
/// stars and shots of its replay, telling `out` how they differ from the old ones. Returns the
/// levels that are not won again, or have no recording, in the batch's order; their lines stay as
/// they are.
std::vector<int> RefreshResults(const Batch& batch, Recordings& recordings, std::FILE* out);

}  // namespace tavrinel::autoplay
