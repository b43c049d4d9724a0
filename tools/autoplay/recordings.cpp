/*
 * Keeps won games as lines of text and plays them again to see whether they still come to the
 * same. ReadRecordings and WriteRecordings go from text to a map by level and back. RecordWins and
 * Replay hand RunForked a task that plays games and writes text, and a callback that parses this
 * text, so their results are stored by the callback and not by the task. RefreshResults goes
 * through Replay and copies the new numbers into the old recordings.
 */
#include "autoplay/recordings.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <sstream>
#include <stdexcept>

#include "autoplay/workers.h"
#include "board/state/g.h"
#include "engine/parse_integer.h"

namespace tavrinel::autoplay {
namespace {

// WriteRecordings puts this out as it stands, so every line must begin with '#' for ReadRecordings
// to skip it, and the last must end in a line break or the first recording would run into the
// comment.
constexpr std::string_view kHeader =
    R"(# One won game of each level, which the tests replay move for move through the play scene.
# A line holds the level, the seed of the game, what the game came to (its score, its stars and
# the shots that its moves fired, without the bonus bubbles of the win) and its moves as
# autoplay's --angles takes them: an angle is a shot, an "s" before it is a swap first and "g" is
# taking the tutorial's gift. The replay must win again with the same score, stars and shots;
# autoplay --levels 12 --seed 3 --angles 90,s75.5 plays such a line again.
#
# After a change to levels, record the changed levels again with
#   build/bin/autoplay --record tests/autoplay/recorded_wins.txt --levels 12,40-45 --jobs 8
# It plays each level with the skilled player on seeds from --seed on, --tries of them (20), and
# keeps the first win whose moves win again when replayed. A level that it cannot win is named
# and left out; the other lines of the file stay as they are.
# After a change to the rules that is meant to change play, give the lines the new results of
# their own moves with
#   build/bin/autoplay --refresh tests/autoplay/recorded_wins.txt --levels 1-500 --jobs 8
# A level whose moves no longer win keeps its line and is named; record it again. Both print how
# each level's new line differs from its old one, such as "level 12: score 31250, recorded 30800";
# read that, and the file's diff, before committing it.
)";

constexpr int kLevelsPerProgressLine = 25;

/// Reads a whole number of at least `least`.
template <typename Number>
std::optional<Number> ReadNumber(const std::string& text, Number least) {
  const std::optional<Number> number = ParseInteger<Number>(text);
  if (number && *number >= least) return number;
  return std::nullopt;
}

// The words come in the order in which LineOf writes them: "12 3 30800 3 2 90,s75.5" is level 12
// on seed 3 with 30800 points, 3 stars and 2 shots. The moves have to be one word, without spaces.
Recording ReadRecording(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string level_text, seed_text, score_text, stars_text, shots_text, moves_text, more;
  words >> level_text >> seed_text >> score_text >> stars_text >> shots_text >> moves_text;
  const std::optional<int> level = ReadNumber(level_text, 1);
  // The type is named because a bare 0 would make this an int, too narrow for a 64-bit seed.
  const std::optional<std::uint64_t> seed = ReadNumber<std::uint64_t>(seed_text, 0);
  const std::optional<int> score = ReadNumber(score_text, 0);
  const std::optional<int> stars = ReadNumber(stars_text, 0);
  const std::optional<int> shots = ReadNumber(shots_text, 0);
  // A line that is too short leaves moves_text empty, since reading stops at the first missing
  // word; one that is too long lets a seventh word be read.
  if (!level || *level > G::GameMaxLevel || !seed || !score || !stars || *stars > 3 || !shots ||
      moves_text.empty() || words >> more) {
    throw std::runtime_error("it is not \"level seed score stars shots moves\"");
  }
  return {.level = *level,
          .seed = *seed,
          .moves = ParseMoves(moves_text),
          .score = *score,
          .stars = *stars,
          .shots = *shots};
}

/// A recording as one line of the file.
std::string LineOf(const Recording& recording) {
  return fmt::format("{} {} {} {} {} {}\n", recording.level, recording.seed, recording.score,
                     recording.stars, recording.shots, ToText(recording.moves));
}

/// What a won recording came to, as a replay of it reports.
Result WonWith(const Recording& recording) {
  return {.level = recording.level,
          .ending = Ending::kWin,
          .stars = recording.stars,
          .score = recording.score,
          .shots = recording.shots};
}

/// Plays the level on seed after seed and writes the first recording whose replay wins, with
/// what the replay came to.
bool RecordWin(int level, const Batch& batch, int tries, std::FILE* out) {
  // A batch seed of 5 with 3 tries plays seeds 5, 6 and 7.
  for (int seed = 0; seed < tries; ++seed) {
    // A new copy for each try: the moves set below for the replay would otherwise stay, and
    // PlayLevel would replay them on the next seed instead of letting the player choose.
    GameOptions game = batch.game;
    game.seed += seed;
    const Result played = PlayInWorker(level, game);
    // PlayLevel takes an empty list of moves as a call for a player by skill, so such a win could
    // not be replayed, and ReadRecording refuses a line without moves.
    if (played.ending != Ending::kWin || played.moves.empty()) continue;
    game.moves = played.moves;
    const Result replayed = PlayInWorker(level, game);
    if (replayed.ending != Ending::kWin) {
      fmt::print(stderr, "level {}: the win on seed {} was lost when replayed\n", level, game.seed);
      continue;
    }
    // The numbers are the replay's and not the first game's, since later replays are held against
    // them.
    fmt::print(out, "{}",
               LineOf({.level = level,
                       .seed = game.seed,
                       .moves = played.moves,
                       .score = replayed.score,
                       .stars = replayed.stars,
                       .shots = replayed.shots}));
    return true;
  }
  return false;
}

void PrintProgress(int done, int count, int lost, std::string_view what) {
  if (done % kLevelsPerProgressLine == 0 || done == count) {
    fmt::print(stderr, "{} of {} levels {}, {} not won\n", done, count, what, lost);
  }
}

/// Tells `out` how the new line of a level differs from its old one, if it had one.
void PrintDifferences(const Recordings& old, int level, const Result& now, std::FILE* out) {
  const auto line = old.find(level);
  if (line == old.end()) return;
  if (const std::string differences = Differences(line->second, now); !differences.empty()) {
    fmt::print(out, "level {}: {}\n", level, differences);
  }
}

}  // namespace

Recordings ReadRecordings(std::string_view text) {
  Recordings recordings;
  // Blank lines and comments count too, so that an error gives the line's number in the text.
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    // The last line may lack its line break: find then gives npos, which is cut down to the end of
    // the text, and the next start lies past it and ends the loop.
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

// An ending other than a win is named first, and the numbers are compared all the same: a loss
// with the recorded score and shots gives "lost, recorded a win; stars 0, recorded 3", as Session
// reports 0 stars for a loss.
std::string Differences(const Recording& recorded, const Result& replayed) {
  std::vector<std::string> parts;
  switch (replayed.ending) {
    case Ending::kWin:
      break;
    case Ending::kLoss:
      parts.emplace_back("lost, recorded a win");
      break;
    case Ending::kOpen:
      parts.emplace_back("still going after its moves, recorded a win");
      break;
    case Ending::kStuck:
      parts.emplace_back("stuck, recorded a win");
      break;
    case Ending::kError:
      parts.push_back(fmt::format("failed ({}), recorded a win", replayed.message));
      break;
  }
  const auto compare = [&parts](std::string_view what, int now, int then) {
    if (now != then) parts.push_back(fmt::format("{} {}, recorded {}", what, now, then));
  };
  compare("score", replayed.score, recorded.score);
  compare("stars", replayed.stars, recorded.stars);
  compare("shots", replayed.shots, recorded.shots);
  return fmt::format("{}", fmt::join(parts, "; "));
}

std::vector<int> RecordWins(const Batch& batch, int tries, Recordings& recordings, std::FILE* out) {
  const auto count = static_cast<int>(batch.levels.size());
  // Copied before the callback erases lines, so that a new win can be compared with the one it
  // replaces.
  const Recordings old = recordings;
  std::vector<int> lost;
  const auto record = [&](int index, std::FILE* lines) {
    return RecordWin(batch.levels[index], batch, tries, lines);
  };
  RunForked(count, batch.jobs, record, [&](int index, const TaskEnd& end) {
    const int level = batch.levels[index];
    // Erased before the merge, because std::map::merge leaves a key that is already there as it
    // is. This also removes the line of a level that is not won.
    recordings.erase(level);
    if (end.succeeded) {
      recordings.merge(ReadRecordings(end.output));
      PrintDifferences(old, level, WonWith(recordings.at(level)), out);
    } else {
      lost.push_back(level);
      fmt::print(stderr, "level {} is not won{}\n", level,
                 end.crash.empty() ? "" : ": " + end.crash);
    }
    PrintProgress(index + 1, count, static_cast<int>(lost.size()), "recorded");
  });
  return lost;
}

std::map<int, Result> Replay(const Recordings& recordings, int jobs,
                             const std::string& levels_dir) {
  // Gives the tasks an index, which a map lacks. It points into `recordings`, which must not
  // change until the replays are done.
  std::vector<const Recording*> list;
  for (const auto& [level, recording] : recordings) list.push_back(&recording);
  const auto replay = [&](int index, std::FILE* out) {
    const Recording& recording = *list[index];
    const GameOptions game{
        .seed = recording.seed, .moves = recording.moves, .levels_dir = levels_dir};
    fmt::print(out, "{}", ToJson(PlayInWorker(recording.level, game)));
    // A lost or stuck game is a result as well, so the task succeeds whatever the ending.
    return true;
  };
  std::map<int, Result> results;
  RunForked(std::ssize(list), jobs, replay, [&](int index, const TaskEnd& end) {
    const int level = list[index]->level;
    // A task that did not succeed still gets an entry, so RefreshResults finds each level it asked
    // for.
    results[level] = end.succeeded
                         ? ResultFromJson(end.output)
                         : Result{.level = level, .ending = Ending::kError, .message = end.crash};
  });
  return results;
}

std::vector<int> RefreshResults(const Batch& batch, Recordings& recordings, std::FILE* out) {
  // A copy, which keeps the old numbers for comparison while `recordings` changes. A level that
  // the batch names twice is replayed once.
  Recordings chosen;
  std::vector<int> lost;
  for (const int level : batch.levels) {
    if (recordings.contains(level)) chosen[level] = recordings.at(level);
  }
  const std::map<int, Result> results = Replay(chosen, batch.jobs, batch.game.levels_dir);
  for (const int level : batch.levels) {
    if (!chosen.contains(level)) {
      fmt::print(stderr, "level {} has no line; record it\n", level);
      lost.push_back(level);
      continue;
    }
    const Result& result = results.at(level);
    PrintDifferences(chosen, level, result, out);
    if (result.ending != Ending::kWin) {
      lost.push_back(level);
      continue;
    }
    Recording& recording = recordings.at(level);
    recording.score = result.score;
    recording.stars = result.stars;
    recording.shots = result.shots;
  }
  if (!lost.empty()) {
    fmt::print(stderr, "{} of {} levels keep their old lines: record them again\n", lost.size(),
               batch.levels.size());
  }
  return lost;
}

}  // namespace tavrinel::autoplay
