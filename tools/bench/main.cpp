// Every benchmark runs once and reports in its label; times are milliseconds of processor time.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "autoplay/session.h"
#include "bench/game.h"
#include "board/levels/levels.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/software_painter.h"
#include "engine/robot/robot.h"
#include "engine/storage/resources.h"

namespace tavrinel::bench {
namespace {

/// Everything of a real window but the display and the loudspeaker; see `main`.
const EngineOptions kInAWindow{.headless = false, .width = 480, .height = 800};

std::string Text(const Worst& worst) {
  return fmt::format("{:.2f} ms (level {})", worst.figure, worst.level);
}

std::string Frames() {
  Timings all;
  Worst play, fall;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    const auto game = NewGame();
    OpenLevel(level);
    const TimedPlay timed = PlayTimed();
    play.Offer(timed.play.Percentile(99), level);
    fall.Offer(timed.fall.Percentile(99), level);
    all.Add(timed.play);
    all.Add(timed.fall);
  }
  return fmt::format(
      "p99 of the heaviest level {}, of the heaviest fall {}; mean of all frames {:.3f} ms",
      Text(play), Text(fall), all.Mean());
}

/// Level 7 made that deep, with the same rows at the bottom and too few shots to get through 24.
Timings FramesAtDepth(int rows) {
  std::string grid;
  for (int row = rows; row > 0; --row) {
    for (int col = 0; col < G::cols - row % 2; ++col)
      grid += fmt::format("{} ", (row * 2 + col / 2) % 5 + 1);
    grid += '\n';
  }
  Timings frames;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const auto game = NewGame({.seed = seed});
    resources().SetText(HeaderResource(7),
                        fmt::format("20 shots\ntype {}\ngoal 11\nsubboard 0\n", int{kTopRow}));
    resources().SetText(GridResource(7), grid);
    OpenLevel(7);
    frames.Add(PlayTimed().play);
  }
  return frames;
}

std::string Depth() {
  const Timings shallow = FramesAtDepth(24);
  const Timings deep = FramesAtDepth(240);
  return fmt::format(
      "p99 at 24 rows {:.3f} ms, at 240 rows {:.3f} ms ({:.1f} times); means {:.3f} and {:.3f} ms",
      shallow.Percentile(99), deep.Percentile(99), deep.Percentile(99) / shallow.Percentile(99),
      shallow.Mean(), deep.Mean());
}

/// A level is loaded by building the whole play scene on it, in place of the last one.
std::string LevelLoads() {
  const auto game = NewGame();
  Timings all;
  Worst any, hung;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    Timings loads;
    for (int i = 0; i < 3; ++i) loads.Add(SecondsTakenBy([level] { OpenLevel(level); }));
    any.Offer(loads.Percentile(50), level);
    if (AddTypeIs(kHungSubBoard)) hung.Offer(loads.Percentile(50), level);
    all.Add(loads);
  }
  return fmt::format("slowest {}, slowest with a hung board {}; mean {:.2f} ms", Text(any),
                     Text(hung), all.Mean());
}

/// From the title to the map, a level and back, each until its first frame is painted.
std::string SceneChanges(bool read_ahead) {
  const auto game = NewGame();
  Commondata::level_number = G::GameMaxLevel;
  const auto change_to = [read_ahead](const char* name) {
    const double seconds = SecondsTakenBy([name] {
      OpenScene(name);
      renderer().Draw();
    });
    while (read_ahead && renderer().atlas().Preload(kFrameTime)) continue;
    return 1000 * seconds;
  };
  change_to("MainStartScene");
  const double map = change_to("MainMenuScene");
  const double play = change_to("MainPlayScene");
  return fmt::format("to the map {:.0f} ms, to a level {:.0f} ms, back {:.0f} ms", map, play,
                     change_to("MainMenuScene"));
}

/// What drawing a frame takes without a graphics card, on all threads together.
std::string Painting() {
  const auto game = NewGame();
  Timings frames;
  const auto draw = [&frames] { frames.Add(SecondsTakenBy([] { renderer().Draw(); })); };
  const auto watch = [&] {
    frames = {};
    robot::RunUntil([&] { return draw(), false; }, 10);
    return frames.Percentile(50);
  };
  OpenScene("MainStartScene");
  const double title = watch();
  for (const char* button : {"start", "collect", "DailyRewardPanel/done"})
    robot::TapWhenReady(button);
  const double map = watch();

  constexpr int kFramesOfPlay = 1200;
  frames = {};
  OpenLevel(G::GameMaxLevel - 1);
  PlayTimed([&, left = kFramesOfPlay]() mutable {
    if (left-- > 0) draw();
  });
  return fmt::format(
      "median of the title {:.2f} ms, of the map {:.2f} ms, in play {:.2f} ms; p99 in play {:.2f} "
      "ms",
      title, map, frames.Percentile(50), frames.Percentile(99));
}

/// Keeps textures and paints nothing.
struct IdlePainter : SoftwarePainter {
  void Paint(const DrawList& /*list*/, ImageSize /*size*/) override {}
};

/// In a new game, with every picture, letter and sound that a frame needs but without the painting.
double LongestFrameOf(int level) {
  const auto game = NewGame(kInAWindow);
  IdlePainter painter;
  Renderer drawing(painter);
  OpenLevel(level);
  while (drawing.atlas().Preload(kFrameTime)) continue;  // as the map has by then
  const TimedPlay timed = PlayTimed([&drawing] {
    drawing.Draw();
    drawing.atlas().Preload(0);
  });
  return std::max(timed.play.Longest(), timed.fall.Longest());
}

std::string FirstUses() {
  Worst longest;
  for (int level = 1; level <= G::GameMaxLevel; level += 19) {
    // A stall of the game's own comes every time; one of the system's does not.
    double frame = LongestFrameOf(level);
    for (int i = 0; i < 2 && frame > longest.figure; ++i)
      frame = std::min(frame, LongestFrameOf(level));
    longest.Offer(frame, level);
  }
  return "longest frame " + Text(longest);
}

std::string Headless() {
  double game_seconds = 0;
  double seconds = 0;
  Worst slowest;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    autoplay::Result result;
    const double taken = SecondsTakenBy([&] { result = autoplay::PlayLevel(level, {}); });
    if (result.failed()) throw std::runtime_error(ToJson(result));
    slowest.Offer(taken / result.game_seconds, level);
    game_seconds += result.game_seconds;
    seconds += taken;
  }
  return fmt::format(
      "{:.0f} times real time, with loading and the skilled player's thinking; slowest {:.0f} "
      "times (level {})",
      game_seconds / seconds, 1 / slowest.figure, slowest.level);
}

void Report(benchmark::State& state, std::string (*measure)()) {
  while (state.KeepRunning()) state.SetLabel(measure());
}

}  // namespace
}  // namespace tavrinel::bench

int main(int argc, char** argv) {
  using namespace tavrinel::bench;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const std::pair<const char*, std::string (*)()> measures[] = {
      {"ColdSceneChanges", [] { return SceneChanges(false); }},
      {"SceneChanges", [] { return SceneChanges(true); }},
      {"LevelLoads", LevelLoads},
      {"Frames", Frames},
      {"Depth", Depth},
      {"Painting", Painting},
      {"FirstUses", FirstUses},
      {"Headless", Headless}};
  for (const auto& [name, measure] : measures) {
    benchmark::RegisterBenchmark(name, Report, measure)->Iterations(1)->Unit(benchmark::kSecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
