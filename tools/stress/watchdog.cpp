/*
 * Throws as soon as the game breaks a rule that should hold throughout play. Check is called after
 * each frame: it raises logged errors and tests hearts and coins every time, and the rest on each
 * sixtieth frame. Levels passed and stars are compared with their last values, which the object
 * keeps between calls.
 */
#include "stress/watchdog.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

#include "board/play/bubble_manager.h"
#include "board/state/game_data_manager.h"
#include "board/state/stored_keys.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/modal.h"
#include "engine/storage/preferences.h"

namespace tavrinel::stress {
namespace {

/// A running level that takes no shot for this many seconds never will.
constexpr int kLongestUnready = 60;

/// Reads the store itself: the game's own accessors pass over a value that is out of range.
int RequireStored(std::string_view key, int least, int most) {
  const int value = prefs().GetInt(key);
  // Both bounds are allowed. Returning the value lets a caller keep it as the least for the next
  // check.
  if (value >= least && value <= most) return value;
  throw std::runtime_error(fmt::format("{} is {}, outside {} to {}", key, value, least, most));
}

}  // namespace

Watchdog::Watchdog() {
  SetLogListener([this](LogLevel level, std::string_view line) {
    // Only noted here, so that the exception leaves from Check and not from the middle of whatever
    // code was logging.
    if (level == LogLevel::kError) logged_error_ = line;
  });
}

// The listener holds a pointer to this object, so it must not outlive it.
Watchdog::~Watchdog() { SetLogListener({}); }

void Watchdog::Check() {
  constexpr int kAny = std::numeric_limits<int>::max();
  if (!logged_error_.empty()) throw std::runtime_error("an error was logged: " + logged_error_);
  RequireStored(keys::kHearts, 0, GameDataManager::kMaxHearts);
  RequireStored(keys::kCoins, 0, kAny);
  if (game_clock().frame() % 60 != 0) return;
  // The last value is the new least: after 12, a 13 passes and an 11 throws.
  levels_passed_ = RequireStored(keys::kLevelsPassed, levels_passed_, G::GameMaxLevel);
  CheckStars();
  CheckLauncher();
}

void Watchdog::CheckStars() {
  for (const auto& [key, value] : prefs().values()) {
    if (key.starts_with(keys::kLevelStarsPrefix)) stars_[key] = RequireStored(key, stars_[key], 3);
  }
}

void Watchdog::CheckLauncher() {
  const BubbleManager* board = BubbleManager::Find();
  // An open modal freezes the count, neither adding to it nor clearing it.
  if (Modal::Open()) return;
  if (!board || board->iswinorlose || board->ReadyToFire()) seconds_unready_ = 0;
  // Runs once in 60 frames, hence seconds. In a running level, a check that finds the launcher
  // ready leaves the count at 1, so the sixtieth unready one after it makes 61 and throws.
  if (board && board->Running() && ++seconds_unready_ > kLongestUnready) {
    throw std::runtime_error("the level neither takes a shot nor ends");
  }
}

}  // namespace tavrinel::stress
