// Measures the game in a real window beside a bare one, and prints a table of both.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "app/game.h"
#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "board/state/reset.h"
#include "engine/core/calendar.h"
#include "engine/graphics/screen.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "window_bench/watched_program.h"

namespace tavrinel::window_bench {
namespace {

/// Time for a scene's entrance to end.
constexpr double kSettling = 3;

struct Plan {
  double seconds = 10;
  int starts = 9;
  int level = 499;
};

/// Where the mouse must go, in pixels.
struct Places {
  Vec2 start_button;
  Vec2 pocket;
};

struct Figures {
  double first_picture = 0;
  double peak_megabytes = 0;
  Stretch title, map, minimised, play;
};

// One string may hold several commands, which xdotool runs in order. A missing xdotool throws as
// well, since the shell then returns a non-zero status.
void Xdotool(const std::string& commands) {
  if (std::system(("xdotool " + commands).c_str()) != 0)
    throw std::runtime_error("xdotool failed: " + commands);
}

Vec2 PixelOf(const Object& object) {
  return screen().ToPixels(object.space()).Point(object.position());
}

// Owns a temporary folder that holds the game's data and the log of pictures. The destructor
// removes it, so a copy would delete the folder while the other object still used it. The programs
// have to run one at a time, because they share the log and each start begins it anew.
class Comparison {
 public:
  explicit Comparison(const Plan& plan) : plan_(plan) {
    std::filesystem::create_directories(folder_);
  }
  Comparison(const Comparison&) = delete;
  Comparison& operator=(const Comparison&) = delete;
  ~Comparison() {
    // With an error code, remove_all reports a failure instead of throwing, and an exception that
    // left a destructor would end the tool.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  Figures OfTheBareWindow() const {
    const std::vector<std::string> command{build_ / "bin/bare_window",
                                           build_ / "assets/art/1x/bubbles/bubble_1.png"};
    Figures figures{.first_picture = MedianStart(command)};
    const WatchedProgram window = Start(command);
    // The bare window has a single scene, so one stretch stands for all three; minimised keeps its
    // zeros, and Print leaves that column blank.
    figures.title = figures.map = figures.play = Idle(window);
    figures.peak_megabytes = window.PeakMegabytes();
    return figures;
  }

  Figures OfTheGame() const {
    // The rehearsal must come before the first timed start: it leaves its saved data in the folder
    // that the game is then given.
    const Places places = Rehearse();
    std::vector<std::string> command{
        build_ / "bin/tavrinel", "--size", "480x800", "--seed", "1", "--data-dir", folder_};
    Figures figures{.first_picture = MedianStart(command)};
    {
      // The inner block ends this game before the second one starts, so the two never run side by
      // side or write to the same log.
      const WatchedProgram game = Start(command);
      figures.title = Idle(game);
      Stroke(places.start_button, places.start_button);
      figures.map = Idle(game);
      Xdotool("search --name Tavrinel windowunmap");
      figures.minimised = Idle(game);
      // The system keeps the highest value so far, so one reading at the end covers the title, the
      // map and the minimised window. The play run is another process and is read separately
      // below.
      figures.peak_megabytes = game.PeakMegabytes();
    }
    command.insert(command.end(), {"--level", std::to_string(plan_.level)});
    const WatchedProgram game = Start(command);
    Sleep(kSettling);
    // The settling time has passed before Watch begins, so the scene's entrance does not count
    // towards play.
    figures.play = game.Watch([&] { KeepFiring(places.pocket); });
    figures.peak_megabytes = std::max(figures.peak_megabytes, game.PeakMegabytes());
    return figures;
  }

 private:
  /// Goes the way once without a window. That also takes the daily reward, which would cover the
  /// map.
  Places Rehearse() const {
    ResetGameState();
    const Engine engine({.data_dir = folder_});
    calendar().Set(Calendar(nullptr).Now());
    StartGame({});
    robot::Run(1);
    // The button's place is read before the loop below taps it and leaves the title.
    Places places{.start_button = PixelOf(*robot::Shown("start"))};
    for (const char* button : {"start", "collect", "DailyRewardPanel/done"})
      robot::TapWhenReady(button);
    // Set before the scene is loaded, so that the pocket is measured in the same level that the
    // game later gets through --level.
    Commondata::level_number = plan_.level;
    scene().Load("MainPlayScene");
    robot::RunFrames(1);
    places.pocket =
        screen().ToPixels(Space::kWorld).Point(BubbleManager::Find()->flight.GetShooterPosition());
    return places;
  }

  WatchedProgram Start(const std::vector<std::string>& command) const {
    return {command, build_ / "lib/libpresent_probe.so", folder_ / "pictures"};
  }

  double MedianStart(const std::vector<std::string>& command) const {
    std::vector<double> times(plan_.starts);
    // Each program is a temporary that is ended as soon as its time is read, so the starts do not
    // overlap.
    for (double& time : times) time = Start(command).SecondsToFirstPicture();
    std::ranges::sort(times);
    // With 9 starts this is index 4, the fifth fastest. An even number takes the upper of the two
    // middle times: 4 starts give index 2.
    return times[times.size() / 2];
  }

  Stretch Idle(const WatchedProgram& program) const {
    Sleep(kSettling);
    return program.Watch([this] { Sleep(plan_.seconds); });
  }

  /// Takes four tenths of a second.
  static void Stroke(Vec2 from, Vec2 to) {
    // Without a window given, mousemove counts from the display's corner, so the places fit only
    // if the game's window stands at the top left. Equal ends make the stroke a tap.
    Xdotool(fmt::format(
        "mousemove {:.0f} {:.0f} mousedown 1 sleep 0.1 mousemove {:.0f} {:.0f} sleep 0.3 mouseup 1",
        from.x, from.y, to.x, to.y));
  }

  void KeepFiring(Vec2 pocket) const {
    // A shot takes 0.4 seconds for the stroke and 0.6 for the pause, so the default of 10 seconds
    // gives 20 shots in about 20 seconds. Even a small fraction of a second gives one shot.
    for (int shot = 0; shot < 2 * plan_.seconds; ++shot) {
      // The sideways pull runs through -60, -23, 14, 51, -32 and so on, always from -60 to 59, and
      // repeats only after 120 shots, since 37 and 120 share no factor.
      Stroke(pocket, pocket + Vec2(shot * 37 % 120 - 60, 70));
      Sleep(0.6);
    }
  }

  Plan plan_;
  std::filesystem::path build_ = DefaultAssetsDir().parent_path();
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / fmt::format("window_bench.{}", getpid());
};

void Print(const Figures& bare, const Figures& game) {
  const auto row = [](const char* what, const char* unit, double of_bare, double of_game,
                      const std::string& aim) {
    fmt::print("| {0} | {2:.1f}{1} | {3:.1f}{1} | {4} |\n", what, unit, of_bare, of_game, aim);
  };
  const auto at_most = [](double limit) { return fmt::format("at most {:.0f}", limit); };
  const double bare_percent = 100 * bare.title.cores;
  fmt::print("| | bare window | game | aim |\n|---|---|---|---|\n");
  // Times are kept in seconds and printed in milliseconds, so the factor 1500 allows half as much
  // again: a bare start of 0.2 seconds prints 200 ms and an aim of at most 300. The aims are only
  // printed; missing one does not change the exit status.
  row("First picture", " ms", 1000 * bare.first_picture, 1000 * game.first_picture,
      at_most(1500 * bare.first_picture));
  row("Peak memory", " MB", bare.peak_megabytes, game.peak_megabytes,
      at_most(bare.peak_megabytes + 80));
  row("Idle title, of one core", " %", bare_percent, 100 * game.title.cores,
      at_most(2 * bare_percent));
  row("Idle map, of one core", " %", bare_percent, 100 * game.map.cores, at_most(2 * bare_percent));
  fmt::print("| Minimised, of one core | | {:.1f} % | next to none |\n",
             100 * game.minimised.cores);
  row("Play, of one core", " %", bare_percent, 100 * game.play.cores, "");
  row("Title, frames a second", "", bare.title.frames_a_second, game.title.frames_a_second, "60");
  row("Map, frames a second", "", bare.map.frames_a_second, game.map.frames_a_second, "60");
  row("Play, frames a second", "", bare.play.frames_a_second, game.play.frames_a_second, "60");
  row("Play, longest wait for a picture", " ms", 1000 * bare.play.longest_gap,
      1000 * game.play.longest_gap, "under 33");
}

}  // namespace
}  // namespace tavrinel::window_bench

int main(int argc, char** argv) try {
  using namespace tavrinel::window_bench;
  Plan plan;
  CLI::App app(
      "Measures the game beside a bare window. It works the mouse, and needs a display of 480x800 "
      "to itself.");
  app.add_option("--seconds", plan.seconds, "How long each scene is watched")
      ->check(CLI::PositiveNumber);
  app.add_option("--starts", plan.starts, "How many starts are timed")->check(CLI::PositiveNumber);
  app.add_option("--level", plan.level, "The level that is played")
      ->check(CLI::Range(1, tavrinel::G::GameMaxLevel));
  CLI11_PARSE(app, argc, argv);

  // The 0 keeps a driver that is already set. The programs started later inherit the variable.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const Comparison comparison(plan);
  // The bare window is measured to the end first, so it is off the display before the game is
  // shown.
  const Figures bare = comparison.OfTheBareWindow();
  Print(bare, comparison.OfTheGame());
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "window_bench: %s\n", error.what());
  return 1;
}
