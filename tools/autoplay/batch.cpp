/*
 * Turns a list of levels into games played in forked workers, and writes each result as a line of
 * JSON. A worker prints its trace and result to the file it is handed; the parent copies that
 * output and adds an error line if the worker crashed. Progress goes to stderr, apart from the
 * results.
 */
#include "autoplay/batch.h"

#include <fmt/core.h>
#include <sys/time.h>

#include <stdexcept>

#include "autoplay/workers.h"
#include "board/state/g.h"
#include "engine/parse_integer.h"

namespace tavrinel::autoplay {
namespace {

/// Seconds of processor time after which a game is taken to hang within one frame.
constexpr int kMostSeconds = 300;
constexpr int kLevelsPerProgressLine = 25;

int ParseLevel(std::string_view text) {
  const std::optional<int> level = ParseInteger(text);
  if (level && *level >= 1 && *level <= G::GameMaxLevel) return *level;
  throw std::runtime_error(
      fmt::format("\"{}\" is not a level from 1 to {}", text, G::GameMaxLevel));
}

bool PlayAndReport(int level, const Batch& batch, std::FILE* out) {
  GameOptions game = batch.game;
  if (batch.trace) {
    game.records.trace = [out](const TraceLine& line) {
      fmt::print(out, "{}\n", ToJson(line));
      std::fflush(out);  // what led up to a crash is worth the most
    };
  }
  const Result result = PlayInWorker(level, game);
  fmt::print(out, "{}\n", ToJson(result));
  return !result.failed();
}

}  // namespace

Result PlayInWorker(int level, const GameOptions& game) {
  const itimerval limit{.it_value = {.tv_sec = kMostSeconds}};
  // This timer counts the processor time the process spends in its own code, and its signal ends
  // the process by default. Each call starts the count afresh, so every level gets the full limit.
  setitimer(ITIMER_VIRTUAL, &limit, nullptr);
  return PlayLevel(level, game);
}

std::vector<int> ParseLevels(std::string_view list) {
  std::vector<int> levels;
  for (std::size_t start = 0; start <= list.size();) {
    // Without a further comma the length is far too large, and `substr` cuts it to what is left.
    // For "1-20,35" the items start at 0 and 5, and the next start, 8, ends the loop.
    const std::string_view item = list.substr(start, list.find(',', start) - start);
    const std::size_t dash = item.find('-');
    const int first = ParseLevel(item.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : ParseLevel(item.substr(dash + 1));
    if (last < first) throw std::runtime_error(fmt::format("the range {} runs backwards", item));
    // Repeats are kept: "5,4-5" plays level 5 twice.
    for (int level = first; level <= last; ++level) levels.push_back(level);
    start += item.size() + 1;
  }
  return levels;
}

bool PlayBatch(const Batch& batch, std::FILE* out) {
  const auto count = static_cast<int>(batch.levels.size());
  int failures = 0;
  const auto play = [&](int index, std::FILE* lines) {
    return PlayAndReport(batch.levels[index], batch, lines);
  };
  RunForked(count, batch.jobs, play, [&](int index, const TaskEnd& end) {
    fmt::print(out, "{}", end.output);
    if (!end.crash.empty()) {
      const Result crashed{
          .level = batch.levels[index], .ending = Ending::kError, .message = end.crash};
      fmt::print(out, "{}\n", ToJson(crashed));
    }
    failures += end.succeeded ? 0 : 1;
    // Takes the index for a count of finished levels, which holds because the ends are reported in
    // list order. With 60 levels, lines appear after 25, 50 and 60.
    if (const int done = index + 1; done % kLevelsPerProgressLine == 0 || done == count) {
      fmt::print(stderr, "{} of {} levels played, {} stuck or in error\n", done, count, failures);
    }
  });
  return failures == 0;
}

}  // namespace tavrinel::autoplay
