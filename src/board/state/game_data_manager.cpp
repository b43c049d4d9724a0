/*
 * Keeps the player's progress in the preferences, and the coin, heart and booster readers also
 * leave their result in `Commondata`. Hearts refill without a timer here: `getSurplusTime()`
 * compares the stored clock with the calendar and adds a heart that is due when it is called. A
 * first pass is noted by `OweFirstPass()` and paid by `SettleOwedPass()`, which measures it
 * against the stars stored before.
 */
#include "board/state/game_data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "board/state/stored_keys.h"
#include "engine/core/calendar.h"
#include "engine/parse_integer.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

constexpr int kStartingCoins = 100;
constexpr int kRefillSeconds = G::every_heart_time * 60;
// Passed as `num` to `setHrartTime()` to mean a refill, not a change of hearts. With 0 to 5
// hearts, adding 8 would always pass the maximum.
constexpr int kMoveClockOn = 8;
constexpr int kSecondsPerDay = 86400;

/// The coins that a level has paid in all, by its stars.
constexpr std::array kCoinsByStars{0, G::get_one_star_get_coin, G::get_two_star_get_coin,
                                   G::get_three_star_get_coin};

/// When the heart being refilled began to fill.
struct RefillClock {
  int month;
  // Days count from 1, so a month's first second is 86400, not 0.
  int seconds;
};

// Text without a dash, such as the default "0", gives no clock. A part that does not parse becomes
// -1, which the range check refuses.
std::optional<RefillClock> ParseClock(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const int month = ParseInteger(text.substr(0, dash)).value_or(-1);
  const int seconds = ParseInteger(text.substr(dash + 1)).value_or(-1);
  // The latest real reading, day 31 at 23:59:59, is 2764799, within this limit of 2851200.
  if (month < 1 || month > 12 || seconds < 0 || seconds > 33 * kSecondsPerDay) return std::nullopt;
  return RefillClock{month, seconds};
}

void StoreClock(RefillClock clock) {
  prefs().SetString(keys::kHeartClock, fmt::format("{}-{}", clock.month, clock.seconds));
}

RefillClock ClockNow(GameDataManager& data) {
  const DateTime now = calendar().Now();
  return {now.month, data.timeChangeToSecond(now.day, now.hour, now.minute, now.second)};
}

/// A stored value outside its range is damaged, and reads as its default.
int Stored(std::string_view key, int fallback, int lowest, int highest) {
  const int value = prefs().GetInt(key, fallback);
  // The damaged value stays in the preferences; only the reading changes, so 9 stored hearts read
  // as 5.
  return value < lowest || value > highest ? fallback : value;
}

// Adds in 64 bits and clamps, so 2147483647 plus 1 stays 2147483647 instead of overflowing.
int Sum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void CountOneMore(std::string_view key) { prefs().SetInt(key, Sum(prefs().GetInt(key), 1)); }

}  // namespace

int GameDataManager::getCoinCountNumber() {
  return Commondata::current_coin_number = prefs().GetInt(keys::kCoins, kStartingCoins);
}

void GameDataManager::setCoinCountNumber(int num) {
  Commondata::current_coin_number = num;
  prefs().SetInt(keys::kCoins, num);
}

void GameDataManager::AddCoinNumber(int num) {
  prefs().SetInt(keys::kCoins, Sum(getCoinCountNumber(), num));
}

int GameDataManager::getCanAddCoin(int current_star, int laststar) {
  // Past this check 0 <= `laststar` < `current_star` <= 3, so both indexes lie inside the table.
  // The table holds totals: going from 1 star to 3 pays the three-star total less the one-star
  // total.
  if (laststar < 0 || current_star <= laststar || current_star >= std::ssize(kCoinsByStars))
    return 0;
  return kCoinsByStars[current_star] - kCoinsByStars[laststar];
}

int GameDataManager::getHeartNumber() {
  return Commondata::current_heart_num = Stored(keys::kHearts, kMaxHearts, 0, kMaxHearts);
}

void GameDataManager::setHeartNumber(int num) {
  Commondata::current_heart_num = num;
  prefs().SetInt(keys::kHearts, num);
}

void GameDataManager::AddHeartNumber(int num) {
  const int hearts = getHeartNumber();
  // Needs the count from before the change, since a full count is what starts the clock. Going
  // from 5 to 4 starts it; going from 4 to 3 leaves it running.
  setHrartTime(hearts, num);
  if (hearts + num >= 0 && hearts + num <= kMaxHearts) setHeartNumber(hearts + num);
}

std::string GameDataManager::getHeartTime() { return prefs().GetString(keys::kHeartClock, "0"); }

void GameDataManager::setHrartTime(int current, int num) {
  if (current == kMaxHearts) {
    StoreClock(ClockNow(*this));
  } else if (const auto clock = ParseClock(getHeartTime()); clock && num == kMoveClockOn) {
    StoreClock({clock->month, clock->seconds + kRefillSeconds});
  }
}

int GameDataManager::getSurplusTime() {
  if (getHeartNumber() == kMaxHearts) return 0;

  const RefillClock now = ClockNow(*this);
  std::optional<RefillClock> stored = ParseClock(getHeartTime());
  // A start that has not come yet (the clock was put back, or it is a year on) would stall the
  // hearts for as long: like one that does not parse, it starts now.
  if (stored && stored->month == now.month && stored->seconds > now.seconds) stored.reset();
  if (!stored) StoreClock(now);
  const RefillClock clock = stored.value_or(now);
  // Another month fills all the hearts, however little time has passed. The old clock may stay,
  // because the next loss from full overwrites it.
  if (clock.month != now.month) {
    setHeartNumber(kMaxHearts);
    return 0;
  }

  const int elapsed = now.seconds - clock.seconds;
  if (elapsed >= kRefillSeconds) {
    AddHeartNumber(1);
    // Must follow the added heart, as the new count decides. At 5 the clock restarts now; below
    // that its start moves on by one refill, so 40 seconds past the due time already count toward
    // the next heart.
    setHrartTime(getHeartNumber(), kMoveClockOn);
  }
  return kRefillSeconds * (kMaxHearts - Commondata::current_heart_num) - elapsed;
}

int GameDataManager::timeChangeToSecond(int day, int hour, int minute, int second) {
  return day * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

int GameDataManager::getLevelStar(int level) { return Stored(keys::LevelStars(level), 0, 0, 3); }

void GameDataManager::setLevelStar(int level, int var) {
  prefs().SetInt(keys::LevelStars(level), var);
}

int GameDataManager::getLevelNumber() { return Stored(keys::kLevelsPassed, 0, 0, G::GameMaxLevel); }

void GameDataManager::setLevelNumber(int level) {
  // A replay of level 3 with 5 stored changes nothing.
  if (level > getLevelNumber() && level <= G::GameMaxLevel)
    prefs().SetInt(keys::kLevelsPassed, level);
}

void GameDataManager::OweFirstPass(int level, int stars) {
  // A win's stars may rise after it is noted, while the note waits for the marker.
  if (Stored(keys::kOwedPassLevel, 0, 0, G::GameMaxLevel) != level) SettleOwedPass();
  prefs().SetInt(keys::kOwedPassLevel, level);
  prefs().SetInt(keys::kOwedPassStars, stars);
}

bool GameDataManager::SettleOwedPass() {
  const int level = Stored(keys::kOwedPassLevel, 0, 0, G::GameMaxLevel);
  if (level == 0) return false;
  // Cleared before paying, so a second call finds 0 and pays nothing. A note that brings no more
  // stars is dropped too.
  prefs().SetInt(keys::kOwedPassLevel, 0);

  const int stars = Stored(keys::kOwedPassStars, 0, 0, 3);
  if (stars <= getLevelStar(level)) return false;
  // Has to run before `setLevelStar()`, which overwrites the old stars that the payment is
  // measured from.
  Commondata::current_level_add_coin = getCanAddCoin(stars, getLevelStar(level));
  AddCoinNumber(Commondata::current_level_add_coin);
  setLevelStar(level, stars);
  return true;
}

int GameDataManager::getNumClourBull() {
  return Commondata::current_clourbull_num = std::max(0, prefs().GetInt(keys::kRainbowBoosters));
}

void GameDataManager::setNumClourBull(int num, int price) {
  AddCoinNumber(price);
  // Taking 3 boosters from 2 leaves 0, not -1.
  setNativeNumClourBull(std::max(0, Sum(getNumClourBull(), num)));
}

void GameDataManager::setNativeNumClourBull(int num) {
  Commondata::current_clourbull_num = num;
  prefs().SetInt(keys::kRainbowBoosters, num);
}

int GameDataManager::getNumCleanBull() {
  return Commondata::current_cleanbull_num = std::max(0, prefs().GetInt(keys::kCleanBoosters));
}

void GameDataManager::setNumCleanBull(int num, int price) {
  AddCoinNumber(price);
  setNativeNumCleanBull(std::max(0, Sum(getNumCleanBull(), num)));
}

void GameDataManager::setNativeNumCleanBull(int num) {
  Commondata::current_cleanbull_num = num;
  prefs().SetInt(keys::kCleanBoosters, num);
}

int GameDataManager::getRewardTime() { return Stored(keys::kRewardDay, 1, 1, kRewardDays); }

void GameDataManager::setRewardTime() {
  // Day 3 becomes 4, and day 7 wraps to 1 because 7 % 7 is 0.
  prefs().SetInt(keys::kRewardDay, getRewardTime() % kRewardDays + 1);
}

// The task counters are read as stored, with no range check and no copy in `Commondata`.
int GameDataManager::getRainbowNumber() { return prefs().GetInt(keys::kRainbowsFired); }
void GameDataManager::setRainbowNumber() { CountOneMore(keys::kRainbowsFired); }
int GameDataManager::getCleanNumber() { return prefs().GetInt(keys::kCleansFired); }
void GameDataManager::setCleanNumber() { CountOneMore(keys::kCleansFired); }
int GameDataManager::getExchangeNumber() { return prefs().GetInt(keys::kSwaps); }
void GameDataManager::setExchangeNumber() { CountOneMore(keys::kSwaps); }
int GameDataManager::getShootNumber() { return prefs().GetInt(keys::kShots); }
void GameDataManager::setShootNumber() { CountOneMore(keys::kShots); }
int GameDataManager::getBatterNumber() { return prefs().GetInt(keys::kStreaks); }
void GameDataManager::setBatterNumber() { CountOneMore(keys::kStreaks); }

int GameDataManager::GetRateLevel() { return prefs().GetInt(keys::kRateLevel); }
void GameDataManager::SetRateLevel(int levelNumber) {
  prefs().SetInt(keys::kRateLevel, levelNumber);
}

}  // namespace tavrinel
