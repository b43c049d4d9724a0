/*
 * Plays one seeded run of the whole game and reports what came of it. RunRampage prepares settings
 * and progress, then Run alternates between letting the monkey roam and bringing it back to the
 * title, where objects and heap are counted. The monkey calls back after each frame it runs, which
 * lets the watchdog check the game and the run tally its levels. Faults travel as exceptions up to
 * RunRampage, which writes them into the result.
 */
#include "stress/rampage.h"

#include <fmt/core.h>
#include <malloc.h>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "board/state/reset.h"
#include "engine/core/clock.h"
#include "engine/graphics/image.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "services/settings.h"
#include "stress/monkey.h"
#include "stress/watchdog.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tavrinel::stress {
namespace {

constexpr double kMinutesBetweenReturns = 4;
constexpr double kMinutesToFindTitle = 15;
/// Notices and the like are gone after this many frames.
constexpr int kCalmFrames = 1200;
constexpr int kActsBetweenDrawings = 40;
/// What may be first made late in a run: a banner that had failed to load, a fuller pool.
constexpr int kObjectSlack = 12;
constexpr int kByteSlack = 512 << 10;

std::int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  // The sizes in mallinfo2 are of type size_t, where the older mallinfo has int fields that wrap
  // on large heaps.
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// Game time, not real time, so limits in minutes do not depend on how fast the machine runs.
double Minutes() { return game_clock().now() / 60; }

/// Ads that fail more or less often, and something for each of the optional panels to show.
void ChooseSettings(Random& random) {
  const Settings::Link link{"Another game", "market://details?id=example.another"};
  settings().ads.failure_percent = random.Pick(std::array{0, 20, 50, 100});
  settings().recommended_app = link;
  settings().store_page = "market://details?id=example.tavrinel";
  settings().more_game_url = {link};
  settings().promotion.apps = {{.name = link.name, .pkg = "example.another"}};
  settings().play_games.friends = {{.name = "Owl", .levels = 12, .stars = 30}};
}

void GiveProgress(Random& random) {
  GameDataManager& data = *GameDataManager::Instance();
  const int some = random.Range(0, G::GameMaxLevel);
  // Three of the six picks are the random level, so half of the runs start there and the rest at
  // 0, 9 or one short of the last level.
  const int passed = random.Pick(std::array{0, 9, G::GameMaxLevel - 1, some, some, some});
  data.setLevelNumber(passed);
  for (int level = 1; level <= passed; ++level) data.setLevelStar(level, random.Range(0, 4));
  data.setCoinCountNumber(random.Pick(std::array{0, 11, 100, 2000}));
}

// One run from start to verdict. The callback given to the monkey uses members declared after it,
// which works because the monkey runs no frame until Go.
class Run {
 public:
  Run(std::uint64_t seed, const RampageOptions& options, Rampage& result)
      : options_(options), result_(result), monkey_(seed, [this] { AfterFrame(); }) {}

  void Go() {
    monkey_.Wait(1);
    while (Minutes() < options_.minutes) {
      // The last leg is cut short: with 30 minutes and the clock at 28, it ends at 30 rather than
      // 32.
      Roam(std::min(Minutes() + kMinutesBetweenReturns, options_.minutes));
      ReturnToTitle();
      Measure();
    }
    // Growth is judged only here, after the last measurement. Drawing lifts the limit on bytes but
    // not the one on objects.
    if (result_.object_growth > kObjectSlack) throw std::runtime_error("objects pile up");
    if (result_.byte_growth > kByteSlack && !options_.draw)
      throw std::runtime_error("memory grows");
  }

 private:
  void Roam(double until) {
    for (int acts = 1; Minutes() < until; ++acts) {
      monkey_.Act();
      // Called after each act, even when no frame is drawn.
      scene().BeforeDraw();
      if (options_.draw && acts % kActsBetweenDrawings == 0) CaptureFrame();
    }
  }

  void ReturnToTitle() {
    const double deadline = Minutes() + kMinutesToFindTitle;
    while (scene().name() != "MainStartScene" || scene().loading()) {
      // The monkey picks at random, so it gets 15 minutes of game time before the game is held to
      // have trapped it.
      if (Minutes() > deadline) throw std::runtime_error("there is no way out");
      monkey_.SeekTitle();
    }
    ++result_.returns_to_title;
    // Lets passing notices go, so that Measure compares the title at rest with the title at rest.
    monkey_.Wait(kCalmFrames);
  }

  void Measure() {
    const auto objects =
        static_cast<std::int64_t>(scene().CountObjects() + scene().CountRoutines());
    // The first return is always part of the baseline, so even a short run has one. Later returns
    // in the first half raise the peaks; those in the second are compared with them. Each
    // comparison overwrites the one before, so the last decides: a peak of 400 objects and a final
    // 410 give 10, within the slack, while 413 would fail.
    if (result_.returns_to_title == 1 || Minutes() < options_.minutes / 2) {
      most_objects_ = std::max(most_objects_, objects);
      most_bytes_ = std::max(most_bytes_, HeapBytes());
    } else {
      result_.object_growth = objects - most_objects_;
      result_.byte_growth = HeapBytes() - most_bytes_;
    }
  }

  void AfterFrame() {
    watchdog_.Check();
    // Holding on to the board keeps a level from being counted again on each of its frames.
    if (!board_ && scene().name() == "MainPlayScene") {
      board_ = BubbleManager::Find();
      ++result_.levels_opened;
    }
    const bool won = board_ && board_->links.planwin->active();
    const bool lost = board_ && board_->links.planlose->active();
    // Counts only the frame on which a panel first shows: exchange returns the previous state
    // while ended_ takes the new one. The count is armed again once both panels are inactive.
    if (!std::exchange(ended_, won || lost) && ended_) ++(won ? result_.wins : result_.losses);
  }

  const RampageOptions& options_;
  Rampage& result_;
  Watchdog watchdog_;
  Monkey monkey_;
  Ref<BubbleManager> board_;
  bool ended_ = false;
  std::int64_t most_objects_ = 0;
  std::int64_t most_bytes_ = 0;
};

}  // namespace

Rampage RunRampage(std::uint64_t seed, const RampageOptions& options) {
  Random random(seed);
  ResetGameState();
  // The settings, the engine's seed, the progress and the monkey's seed are drawn from one
  // generator in this order. Changing the order or adding a draw changes what a given seed plays.
  ChooseSettings(random);
  const Engine engine({.seed = random.Next()});
  GiveProgress(random);
  StartGame({});

  // Declared outside the try block, so the counts reached before a fault are still reported.
  Rampage result{.seed = seed};
  try {
    // Run is a temporary, so its watchdog has stopped listening to the log before the handler
    // below begins.
    Run(random.Next(), options, result).Go();
  } catch (const std::exception& error) {
    result.fault =
        fmt::format("{} ({}, level {})", error.what(), scene().name(), Commondata::level_number);
    if (!options.screenshots.empty())
      robot::Screenshot(fmt::format("{}/seed{}.png", options.screenshots, seed));
  }
  result.minutes = Minutes();
  return result;
}

std::string ToJson(const Rampage& rampage) {
  // An ordered_json keeps the keys as listed here, where the plain json type would sort them by
  // name.
  return nlohmann::ordered_json{{"seed", rampage.seed},
                                {"fault", rampage.fault},
                                {"minutes", std::lround(rampage.minutes)},
                                {"levels_opened", rampage.levels_opened},
                                {"wins", rampage.wins},
                                {"losses", rampage.losses},
                                {"returns_to_title", rampage.returns_to_title},
                                {"object_growth", rampage.object_growth},
                                {"byte_growth", rampage.byte_growth}}
      .dump();
}

}  // namespace tavrinel::stress
