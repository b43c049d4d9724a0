/*
 * Turns a level plan into level files and gives commands to check, draw, tune and measure them.
 * `Run` binds every flag to one `Options`, parses, and then hands that object to the one command
 * chosen; without a subcommand it writes the levels. Writing and tuning both end in `Check`, which
 * reads the files back from disk, so the exit status speaks for what was saved. Exceptions travel
 * up to `main`, which turns them into one line on stderr and status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <thread>

#include "levelgen/checker.h"
#include "levelgen/composer.h"
#include "levelgen/contact_sheet.h"
#include "levelgen/report.h"
#include "levelgen/tuner.h"

namespace tavrinel::levelgen {
namespace {

constexpr std::size_t kLevelsOnASheet = 36;

struct Options {
  std::filesystem::path design = "tools/levelgen/design";
  std::filesystem::path levels = "assets/levels";
  std::filesystem::path build = "build";
  std::filesystem::path plot;
  std::vector<int> only;
  int jobs = static_cast<int>(std::thread::hardware_concurrency());
  Effort effort;
  int first_seed = 1;
  int seeds = 10;

  // Built on demand from the current fields, so call it after parsing or `--build` and `--jobs`
  // have no effect.
  Playtest playtest() const { return {build / "bin/autoplay", jobs}; }

  /// The levels or recipes that the command is about.
  template <class T>
  std::vector<T> Chosen(std::vector<T> all) const {
    // An empty `only` keeps everything. Otherwise the order of `all` stays, whatever order the
    // numbers were typed in, and a number that matches nothing is passed over silently.
    std::erase_if(all, [&](const T& one) {
      return !only.empty() && std::ranges::count(only, one.number) == 0;
    });
    return all;
  }
};

std::vector<Level> ReadAll(const Options& options) {
  std::vector<Level> levels;
  // The plan decides which files are read: a level file without a recipe is not looked at.
  for (const Recipe& recipe : ReadPlan(options.design))
    levels.push_back(ReadLevel(recipe.number, options.levels));
  return levels;
}

int Check(const Options& options) {
  const Faults faults = CampaignFaults(ReadAll(options));
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? 0 : 1;
}

int Write(const Options& options) {
  WriteLevels(ComposeAll(ReadPlan(options.design), ReadTunings(options.design)), options.levels);
  return Check(options);
}

int DrawSheets(const Options& options) {
  const std::vector<Level> levels = options.Chosen(ReadAll(options));
  // 80 levels make pages of 36, 36 and 8. The `std::min` below is needed for the last page,
  // because `subspan` must not reach past the end.
  for (std::size_t first = 0; first < levels.size(); first += kLevelsOnASheet) {
    const auto page =
        std::span(levels).subspan(first, std::min(kLevelsOnASheet, levels.size() - first));
    // The first level on the page names the sheet, so a page that starts at level 37 becomes
    // sheet_037.svg.
    WriteText(options.build / fmt::format("sheet_{:03}.svg", page.front().number),
              ContactSheet(page, options.build));
  }
  return 0;
}

int Retune(const Options& options) {
  // Loaded whole even if only some levels are tuned: the map is saved as a whole below, and
  // starting from an empty one would lose the other levels' entries.
  std::map<int, Tuning> tunings = ReadTunings(options.design);
  Tune(options.Chosen(ReadPlan(options.design)), options.playtest(), options.effort, tunings);
  WriteTunings(tunings, options.design);
  // `Write` reads the tunings from disk again, so they must be saved first.
  return Write(options);
}

int Measure(const Options& options) {
  const auto trials =
      options.playtest().Try(options.Chosen(ReadAll(options)), options.first_seed, options.seeds);
  // Must come before the reports, which read the first or last key of `trials`.
  if (trials.empty()) throw std::runtime_error("there is no such level");
  fmt::print("{}", Summary(trials));
  if (!options.plot.empty()) {
    const std::string caption = fmt::format(
        "{} games of each level for each player, with seeds {} to {}, and no booster or continue.",
        options.seeds, options.first_seed, options.first_seed + options.seeds - 1);
    WriteText(options.plot, DifficultyCurve(trials, caption));
  }
  return 0;
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Writes Tavrinel's levels from their plan. Run it in the root of the checkout.");
  // Subcommands and options take these settings over when they are created, so this line comes
  // before them. Fallthrough lets a general flag follow the command, as in `check --build out`.
  app.fallthrough()->require_subcommand(0, 1)->option_defaults()->always_capture_default();
  app.add_option("--design", options.design, "The folder of the plan, the motifs and the tuning");
  app.add_option("--levels-dir", options.levels, "The folder of the level files");
  app.add_option("--build", options.build, "The build folder, where contact sheets go too");
  const CLI::App* const check = app.add_subcommand("check", "Only check the level files");
  CLI::App* const sheets = app.add_subcommand("sheets", "Draw contact sheets of the level files");
  CLI::App* const tune =
      app.add_subcommand("tune", "Settle rolls and stocks by play, and write the levels");
  // `tune` and `measure` both have a `--seeds`, but each fills its own field, with its own
  // default.
  tune->add_option("--seeds", options.effort.seeds, "Games for each player and roll")
      ->check(CLI::PositiveNumber);
  tune->add_option("--rolls", options.effort.rolls, "The most rolls to try for a level");
  CLI::App* const measure = app.add_subcommand("measure", "Play the level files and report");
  measure->add_option("--seeds", options.seeds, "Games for each player")
      ->check(CLI::PositiveNumber);
  measure->add_option("--first-seed", options.first_seed, "Tuning uses the seeds from 1000 on");
  measure->add_option("--plot", options.plot, "Where to save the difficulty curve");
  // The three commands can share one list because at most one subcommand is accepted per run.
  for (CLI::App* const command : {sheets, tune, measure})
    command->add_option("levels", options.only, "Level numbers; all if none is given");
  for (CLI::App* const command : {tune, measure})
    command->add_option("--jobs", options.jobs, "Games played at once");
  // On a bad argument, and also for `--help`, this macro prints and returns from `Run`.
  CLI11_PARSE(app, argc, argv);

  // A subcommand converts to true if it was given on the command line.
  if (*check) return Check(options);
  if (*sheets) return DrawSheets(options);
  if (*tune) return Retune(options);
  if (*measure) return Measure(options);
  return Write(options);
}

}  // namespace
}  // namespace tavrinel::levelgen

int main(int argc, char** argv) {
  try {
    return tavrinel::levelgen::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "levelgen: %s\n", error.what());
    return 1;
  }
}
