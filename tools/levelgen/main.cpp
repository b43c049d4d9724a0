#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "levelgen/checker.h"
#include "levelgen/composer.h"
#include "levelgen/contact_sheet.h"

namespace tavrinel::levelgen {
namespace {

constexpr std::size_t kLevelsOnASheet = 36;

struct Options {
  std::filesystem::path design = "tools/levelgen/design";
  std::filesystem::path levels = "assets/levels";
  std::filesystem::path build = "build";
};

std::vector<Level> ReadAll(const Options& options) {
  std::vector<Level> levels;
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
  const std::vector<Level> levels = ReadAll(options);
  for (std::size_t first = 0; first < levels.size(); first += kLevelsOnASheet) {
    const auto page =
        std::span(levels).subspan(first, std::min(kLevelsOnASheet, levels.size() - first));
    WriteText(options.build / fmt::format("sheet_{:03}.svg", first + 1),
              ContactSheet(page, options.build));
  }
  return 0;
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Writes Tavrinel's levels from their plan. Run it in the root of the checkout.");
  app.fallthrough()->require_subcommand(0, 1)->option_defaults()->always_capture_default();
  app.add_option("--design", options.design, "The folder of the plan, the motifs and the tuning");
  app.add_option("--levels-dir", options.levels, "The folder of the level files");
  app.add_option("--build", options.build, "The build folder, where contact sheets go too");
  const CLI::App* const check = app.add_subcommand("check", "Only check the level files");
  const CLI::App* const sheets =
      app.add_subcommand("sheets", "Draw contact sheets of the level files");
  CLI11_PARSE(app, argc, argv);

  if (*check) return Check(options);
  if (*sheets) return DrawSheets(options);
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
