/*
 * Runs one of three trials of the game and turns its outcome into the exit status. Main fills a
 * Command from the arguments, its initial values serving as the options' defaults, and hands it to
 * the function of the chosen subcommand. A trial fails by returning false or by throwing; main
 * prints what was thrown to stderr and exits with 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "autoplay/batch.h"
#include "autoplay/workers.h"
#include "board/state/g.h"
#include "engine/core/log.h"
#include "stress/kills.h"
#include "stress/rampage.h"
#include "stress/wild_levels.h"

namespace tavrinel::stress {
namespace {

struct Command {
  std::uint64_t seed = 1;
  int jobs = 1;
  std::string folder;
  int boards = G::GameMaxLevel;
  int monkeys = 40;
  int kills = 200;
  RampageOptions rampage;
};

bool PlayBoards(const Command& command) {
  // The batch reads its levels from this folder, so they must be written first. A count of 20
  // plays the range "1-20".
  WriteWildLevels(command.folder, command.boards, command.seed);
  return autoplay::PlayBatch({.levels = autoplay::ParseLevels(fmt::format("1-{}", command.boards)),
                              .game = {.skill = autoplay::Skill::kRandom,
                                       .seed = command.seed,
                                       .levels_dir = command.folder},
                              .jobs = command.jobs},
                             stdout);
}

bool LooseMonkeys(const Command& command) {
  const auto run = [&](int index, std::FILE* out) {
    // Seeds count up from the first: with --seed 5, index 3 plays seed 8, which --seed 8 --count 1
    // plays alone.
    const Rampage rampage = RunRampage(command.seed + index, command.rampage);
    fmt::print(out, "{}\n", ToJson(rampage));
    return rampage.fault.empty();
  };
  bool sound = true;
  autoplay::RunForked(command.monkeys, command.jobs, run,
                      [&](int index, const autoplay::TaskEnd& end) {
                        // A process that crashed may have died before it printed its report, so
                        // one is built here from its seed and the crash.
                        const Rampage crashed{.seed = command.seed + index, .fault = end.crash};
                        fmt::print("{}", end.crash.empty() ? end.output : ToJson(crashed) + "\n");
                        sound &= end.succeeded;
                      });
  return sound;
}

bool KillGames(const Command& command) {
  const Kills kills = RunKills(command.folder, command.kills, command.seed);
  fmt::print(
      "The store was whole after each of {} kills. {} were aimed at a change, {} of them at a "
      "purchase, and {} came too soon for that change to be kept.\n",
      kills.total, kills.at_changes, kills.at_purchases, kills.changes_lost_whole);
  // A store in a wrong state never gets this far: RunKills throws, and main turns that into status
  // 1.
  return true;
}

int Main(int argc, char** argv) {
  Command command;
  CLI::App app("Tries to break the game. The exit status is 0 if that fails.");
  // Subcommands copy the option defaults when they are added, so these must be set before the
  // first one.
  app.require_subcommand(1)->option_defaults()->always_capture_default();

  CLI::App* boards = app.add_subcommand("boards", "The random player on levels made of any codes");
  boards->add_option("folder", command.folder, "Where the levels are written")->required();
  boards->add_option("--count", command.boards, "Levels")->check(CLI::Range(1, G::GameMaxLevel));

  CLI::App* monkey =
      app.add_subcommand("monkey", "Taps, drags and keys at random through the whole game");
  monkey->add_option("--count", command.monkeys, "Seeds")->check(CLI::PositiveNumber);
  monkey->add_option("--minutes", command.rampage.minutes, "Game time for each seed")
      ->check(CLI::PositiveNumber);
  monkey->add_flag("--draw", command.rampage.draw, "Draw frames too, and leave memory unjudged");
  monkey->add_option("--screenshots", command.rampage.screenshots,
                     "Folder for a picture of each fault");

  CLI::App* kill =
      app.add_subcommand("kill", "Kills the game in play and purchase, and checks its store");
  kill->add_option("folder", command.folder, "Where the store is kept")->required();
  kill->add_option("--count", command.kills, "Kills")->check(CLI::PositiveNumber);

  for (CLI::App* any : {boards, monkey, kill})
    any->add_option("--seed", command.seed, "The first seed");
  // The kill command has no --jobs, since its games follow one another on a single store.
  for (CLI::App* parallel : {boards, monkey}) {
    parallel->add_option("--jobs", command.jobs, "Processes")->check(CLI::Range(1, 256));
  }
  // Returns from Main at once for --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  SetLogLevel(LogLevel::kError);  // every ad that fails is a warning
  // Exactly one subcommand is required, so if it is neither of the first two it must be kill.
  const auto run = *boards ? PlayBoards : *monkey ? LooseMonkeys : KillGames;
  return run(command) ? 0 : 1;
}

}  // namespace
}  // namespace tavrinel::stress

int main(int argc, char** argv) try {
  return tavrinel::stress::Main(argc, argv);
} catch (const std::exception& error) {
  std::fprintf(stderr, "stress: %s\n", error.what());
  return 1;
}
