#include "autoplay/recordings.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "autoplay/workers.h"
#include "board/state/g.h"
#include "engine/parse_integer.h"

namespace tavrinel::autoplay {
namespace {

constexpr std::string_view kHeader =
    R"(# One won game of each level, which the tests replay move for move through the play scene.
# A line holds the level, the seed of the game and its moves as autoplay's --angles takes them:
# an angle is a shot, an "s" before it is a swap first and "g" is taking the tutorial's gift.
# autoplay --levels 12 --seed 3 --angles 90,s75.5 plays such a line again.
#
# After a change to levels or to the rules, record the levels again with
#   build/bin/autoplay --record tests/autoplay/recorded_wins.txt --levels 1-500 --jobs 8
# It plays each level with the skilled player on seeds from --seed on, --tries of them (20), and
# keeps the first win whose moves win again when replayed. A level that it cannot win is named
# and left out; the other lines of the file stay as they are.
)";

constexpr int kLevelsPerProgressLine = 25;

Recording ReadRecording(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string level_text;
  std::string seed_text;
  std::string moves_text;
  std::string more;
  words >> level_text >> seed_text >> moves_text;
  const std::optional<int> level = ParseInteger(level_text);
  const std::optional<std::uint64_t> seed = ParseInteger<std::uint64_t>(seed_text);
  if (!level || *level < 1 || *level > G::GameMaxLevel || !seed || moves_text.empty() ||
      words >> more) {
    throw std::runtime_error("it is not \"level seed moves\"");
  }
  return {.level = *level, .seed = *seed, .moves = ParseMoves(moves_text)};
}

/// A recording as one line of the file.
std::string LineOf(const Recording& recording) {
  return fmt::format("{} {} {}\n", recording.level, recording.seed, ToText(recording.moves));
}

/// Plays the level on seed after seed and writes the first recording whose replay wins.
bool RecordWin(int level, const Batch& batch, int tries, std::FILE* out) {
  for (int seed = 0; seed < tries; ++seed) {
    GameOptions game = batch.game;
    game.seed += seed;
    const Result played = PlayInWorker(level, game);
    if (played.ending != Ending::kWin || played.moves.empty()) continue;
    game.moves = played.moves;
    if (PlayInWorker(level, game).ending != Ending::kWin) {
      fmt::print(stderr, "level {}: the win on seed {} was lost when replayed\n", level, game.seed);
      continue;
    }
    fmt::print(out, "{}", LineOf({.level = level, .seed = game.seed, .moves = played.moves}));
    return true;
  }
  return false;
}

}  // namespace

Recordings ReadRecordings(std::string_view text) {
  Recordings recordings;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    try {
      Recording recording = ReadRecording(line);
      if (recordings.contains(recording.level)) throw std::runtime_error("its level is taken");
      recordings[recording.level] = std::move(recording);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return recordings;
}

std::string WriteRecordings(const Recordings& recordings) {
  std::string text(kHeader);
  for (const auto& [level, recording] : recordings) text += LineOf(recording);
  return text;
}

std::vector<int> RecordWins(const Batch& batch, int tries, Recordings& recordings) {
  const auto count = static_cast<int>(batch.levels.size());
  std::vector<int> lost;
  const auto record = [&](int index, std::FILE* out) {
    return RecordWin(batch.levels[index], batch, tries, out);
  };
  RunForked(count, batch.jobs, record, [&](int index, const TaskEnd& end) {
    const int level = batch.levels[index];
    recordings.erase(level);
    if (end.succeeded) {
      recordings.merge(ReadRecordings(end.output));
    } else {
      lost.push_back(level);
      fmt::print(stderr, "level {} is not won{}\n", level,
                 end.crash.empty() ? "" : ": " + end.crash);
    }
    if (const int done = index + 1; done % kLevelsPerProgressLine == 0 || done == count) {
      fmt::print(stderr, "{} of {} levels recorded, {} not won\n", done, count, lost.size());
    }
  });
  return lost;
}

std::map<int, std::string> FailedReplays(const Recordings& recordings, int jobs) {
  std::vector<const Recording*> list;
  for (const auto& [level, recording] : recordings) list.push_back(&recording);
  const auto replay = [&](int index, std::FILE* out) {
    const Recording& recording = *list[index];
    const Result result =
        PlayInWorker(recording.level, {.seed = recording.seed, .moves = recording.moves});
    fmt::print(out, "{}", ToJson(result));
    return result.ending == Ending::kWin;
  };
  std::map<int, std::string> failed;
  RunForked(std::ssize(list), jobs, replay, [&](int index, const TaskEnd& end) {
    if (!end.succeeded) failed[list[index]->level] = end.output + end.crash;
  });
  return failed;
}

}  // namespace tavrinel::autoplay
