/*
 * Measures levels by running the autoplay program on them and parsing what it prints. `Play` saves
 * the levels to a scratch folder, starts one shell command per seed, and `ReadGames` appends one
 * outcome per level to a map that grows over the seeds. Results are matched to levels by position,
 * so the program must report them in the order of the numbers it was given. `Try` does all this
 * once for each of the two players, with the same seeds.
 */
#include "levelgen/playtest.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "levelgen/design.h"

namespace tavrinel::levelgen {
namespace {

/// A path as one word of a shell command.
std::string Quoted(const std::filesystem::path& path) {
  // Inside single quotes the shell treats only the quote itself specially, so each one closes the
  // word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  std::string word = "'";
  for (const char c : path.string()) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

std::string OutputOf(const std::string& command) {
  std::FILE* const pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::string output;
  // `c` is an int so that a byte of 0xFF is not mistaken for EOF.
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
  pclose(pipe);
  return output;
}

/// Reads one seed's games: for each level its trace, then its result.
void ReadGames(const std::string& output, std::span<const Level> levels,
               std::map<int, Outcomes>& games) {
  std::size_t played = 0;
  int fewest_shots = std::numeric_limits<int>::max();
  int goal = 0;
  for (const std::string& text : ContentLines(output)) {
    const nlohmann::json line = nlohmann::json::parse(text);
    if (line.contains("shots_left")) {
      // The lowest counter of the game counts, not the last. With 30 shots and a low of 4,
      // `needed` becomes 30 - 1 - 4 = 25.
      fewest_shots = std::min<int>(fewest_shots, line["shots_left"]);
      goal = line["goal"];
      continue;
    }
    // A line without `shots_left` is a result and closes the current level.
    const Level& level = levels[played++];
    const std::string result = line["result"];
    Outcome& game = games[level.number].emplace_back();
    game.won = result == "win";
    game.stars = line.value("stars", 0);
    game.seconds = line.value("game_seconds", 0.0);
    // The counter leaves out the bubble in the sling; a timed level's goal counts seconds.
    game.needed =
        level.header.game_type == kTimed ? goal + 1 : level.header.shots - 1 - fewest_shots;
    if (!game.won && result != "loss") game.trouble = result + " " + line.value("message", "");
    // Without this reset the next level would inherit this one's low.
    fewest_shots = std::numeric_limits<int>::max();
  }
  // `OutputOf` ignores the exit status, so a run that broke off shows up here, as too few results.
  if (played != levels.size()) throw std::runtime_error("autoplay did not finish its levels");
}

}  // namespace

// Needs at least one game, since an empty list gives 0/0; callers that pool games test for that
// first.
double WinRate(const Outcomes& games, int stars) {
  const auto wins = std::ranges::count_if(
      games, [&](const Outcome& game) { return game.won && game.stars >= stars; });
  return static_cast<double>(wins) / static_cast<double>(games.size());
}

std::map<int, Outcomes> Playtest::Play(std::span<const Level> levels, std::string_view player,
                                       int first_seed, int seeds) const {
  std::map<int, Outcomes> games;
  if (levels.empty()) return games;
  // The process id keeps tools that run at the same time apart. For build/bin/autoplay the folder
  // is build/playtest_ and the id.
  const std::filesystem::path folder =
      autoplay.parent_path() / fmt::format("../playtest_{}", getpid());
  WriteLevels(levels, folder);
  std::vector<int> numbers;
  for (const Level& level : levels) numbers.push_back(level.number);

  for (int seed = first_seed; seed < first_seed + seeds; ++seed) {
    fmt::print(stderr, "{} plays {} levels with seed {}\n", player, levels.size(), seed);
    ReadGames(
        OutputOf(fmt::format(
            "{} --trace --levels-dir {} --levels {} --player {} --seed {} --jobs {} 2>/dev/null",
            Quoted(autoplay), Quoted(folder), fmt::join(numbers, ","), player, seed, jobs)),
        levels, games);
    // The last outcome is the one this seed added, so trouble from earlier seeds is not printed
    // again.
    for (const auto& [number, outcomes] : games) {
      const std::string& trouble = outcomes.back().trouble;
      if (!trouble.empty()) fmt::print(stderr, "level {}: {}\n", number, trouble);
    }
  }
  std::filesystem::remove_all(folder);
  return games;
}

std::map<int, Trial> Playtest::Try(std::span<const Level> levels, int first_seed, int seeds) const {
  std::map<int, Trial> trials;
  // Both players get the same levels and seeds, so each trial ends up with games of both.
  for (auto& [number, games] : Play(levels, "skilled", first_seed, seeds))
    trials[number].skilled = games;
  for (auto& [number, games] : Play(levels, "casual", first_seed, seeds))
    trials[number].casual = games;
  return trials;
}

}  // namespace tavrinel::levelgen
