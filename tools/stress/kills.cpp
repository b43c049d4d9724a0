#include "stress/kills.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <utility>
#include <vector>

#include "app/game.h"
#include "board/state/g.h"
#include "board/state/reset.h"
#include "board/state/stored_keys.h"
#include "engine/core/clock.h"
#include "engine/storage/preferences.h"
#include "stress/monkey.h"

namespace tavrinel::stress {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerGame = 90 * 60;
/// About as long as a frame takes that writes to the store.
constexpr int kLongestFuseMicroseconds = 400;

/// One game; the same one each time that it is played from the same store.
struct Game {
  std::uint64_t seed;
  Options start;

  void Play(const fs::path& folder, const std::function<void()>& after_frame) const {
    ResetGameState();
    const Engine engine({.seed = seed, .data_dir = folder});
    after_frame();
    StartGame(start);
    Monkey monkey(seed, after_frame);
    while (game_clock().frame() < kFramesPerGame) monkey.Act();
  }
};

/// What the store holds from the end of a frame on.
struct State {
  std::int64_t frame;
  Preferences::Values values;
  bool purchase;
};

std::vector<State> Rehearse(const Game& game, const fs::path& store, const fs::path& copy) {
  fs::remove_all(copy);
  fs::copy(store, copy);
  std::vector<State> states;
  int coins = 0;
  game.Play(copy, [&] {
    if (!states.empty() && states.back().values == prefs().values()) return;
    const int before = std::exchange(coins, prefs().GetInt(keys::kCoins));
    states.push_back({game_clock().frame(), prefs().values(), coins < before});
  });
  return states;
}

void LightFuse(int microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  timer_t timer{};
  timer_create(CLOCK_MONOTONIC, &event, &timer);
  const itimerspec fuse{.it_value = {.tv_nsec = microseconds * 1000L}};
  timer_settime(timer, 0, &fuse, nullptr);
}

/// Plays in another process, which is killed so long after the start of a frame.
void PlayUntilKilled(const Game& game, const fs::path& store, std::int64_t frame,
                     int microseconds) {
  const pid_t child = fork();
  if (child == 0) {
    game.Play(store, [&] {
      if (game_clock().frame() == frame - 1) LightFuse(microseconds);
    });
    for (;;) pause();
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFSIGNALED(status) ||
      WTERMSIG(status) != SIGKILL) {
    throw std::runtime_error("the game ended before it was killed");
  }
}

/// Gives the monkey reason to buy, and the means.
void Provide(const fs::path& store) {
  Preferences provisions(store);
  provisions.SetInt(keys::kCoins, 2 * G::price_heart);
  provisions.SetInt(keys::kCleanBoosters, 0);
  provisions.SetInt(keys::kRainbowBoosters, 0);
  provisions.Save();
}

/// A purchase or any other change, each with a third's chance if the game has one; else null.
const State* PickTarget(const std::vector<State>& states, Random& random) {
  const int kind = random.Range(0, 3);
  std::vector<const State*> targets;
  for (const State& state : states) {
    if (state.frame > 0 && kind != 0 && (state.purchase || kind == 1)) targets.push_back(&state);
  }
  return targets.empty() ? nullptr : random.Pick(targets);
}

}  // namespace

Kills RunKills(const fs::path& folder, int count, std::uint64_t seed) {
  const fs::path store = folder / "store";
  fs::create_directories(store);
  Random random(seed);
  Kills kills;
  for (; kills.total < count; ++kills.total) {
    Provide(store);
    Game game{random.Next(), {}};
    if (random.Range(0, 4) != 0) game.start.level = random.Range(1, G::GameMaxLevel + 1);
    const std::vector<State> states = Rehearse(game, store, folder / "rehearsal");
    const State* target = PickTarget(states, random);
    const std::int64_t frame = target ? target->frame : random.Range(1, kFramesPerGame);
    PlayUntilKilled(game, store, frame, random.Range(1, kLongestFuseMicroseconds));

    // Nothing that an earlier frame stored may be missing.
    const auto last_safe = std::ranges::lower_bound(states, frame, {}, &State::frame) - 1;
    const auto found =
        std::ranges::find(last_safe, states.end(), Preferences(store).values(), &State::values);
    if (found == states.end()) {
      throw std::runtime_error(fmt::format(
          "kill {} left a store that no frame from {} on ends with", kills.total + 1, frame - 1));
    }
    if (!target) continue;
    ++kills.at_changes;
    kills.at_purchases += target->purchase ? 1 : 0;
    kills.changes_lost_whole += found == last_safe ? 1 : 0;
  }
  return kills;
}

}  // namespace tavrinel::stress
