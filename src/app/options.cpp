/*
 * Reads the command line into an Options with CLI11. The defaults are filled in first, and the
 * parser then writes into the same fields through references and callbacks, so an option that is
 * not given leaves its default standing. Help is printed and gives nothing back, while other parse
 * errors pass on to the caller as exceptions.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "board/state/g.h"
#include "engine/parse_integer.h"
#include "engine/storage/files.h"

namespace tavrinel {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

void SetSize(EngineOptions& engine, std::string_view text) {
  // "480x800" splits into 480 and 800. A side that is missing or no number becomes 0, which the
  // check below refuses, so "480" alone fails on its height.
  const std::size_t cross = text.find('x');
  engine.width = ParseInteger(text.substr(0, cross)).value_or(0);
  engine.height =
      cross == std::string_view::npos ? 0 : ParseInteger(text.substr(cross + 1)).value_or(0);
  // The shorter side is held against the minimum and the longer against the maximum, which covers
  // both: 100x800 fails on 100, and 480x9000 on 9000.
  if (std::min(engine.width, engine.height) < kSmallestSide ||
      std::max(engine.width, engine.height) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WxH, such as 480x800, with sides of " +
                                             std::to_string(kSmallestSide) + " to " +
                                             std::to_string(kLargestSide));
  }
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options;
  EngineOptions& engine = options.engine;
  engine.headless = false;
  // Each run draws its own seed unless --seed replaces it.
  engine.seed = std::random_device()();
  engine.data_dir = DefaultDataDir();

  CLI::App app("Tavrinel, a bubble shooter.", "tavrinel");
  app.add_option_function<int>(
         "--level", [&](int level) { options.level = level; }, "Open this level directly")
      ->check(CLI::Range(1, G::GameMaxLevel).description(""))
      ->type_name("N");
  app.add_flag("--fps", options.fps, "Show the frame rate");
  app.add_flag("--scan-levels", options.scan_levels,
               "Check every level, list those that bring a new bubble code, and exit");
  app.add_option("--seed", engine.seed, "Seed the random numbers: one seed gives one game")
      ->type_name("N");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { SetSize(engine, text); },
         "The window's size in pixels")
      ->type_name("WxH");
  // The help text is put together before parsing, so it names the default directory.
  app.add_option("--data-dir", engine.data_dir, "Where progress is kept (" + engine.data_dir + ")")
      ->type_name("DIR");
  app.add_option("--levels-dir", engine.text_dir, "Read the level files from here")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  app.add_option("--settings", options.settings_file, "Read the settings from this file")
      ->type_name("FILE");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    app.exit(help);
    return std::nullopt;
  }
  return options;
}

}  // namespace tavrinel
