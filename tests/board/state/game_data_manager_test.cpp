/*
 * Checks the player's stored progress: hearts that refill with time, coins, boosters, stars and
 * the daily reward. The tests set the calendar by hand and write damaged values straight into the
 * preferences, then read everything back through the manager. Reading the time left is also what
 * refills a heart, so getSurplusTime has to be called before getHeartNumber can show a new one.
 */
#include "board/state/game_data_manager.h"

#include <algorithm>

#include "board/state/stored_keys.h"
#include "engine/core/calendar.h"
#include "engine/storage/preferences.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

class Progress : public EmptySceneTest {
 protected:
  GameDataManager& data_ = *GameDataManager::Instance();
};

TEST_F(Progress, AHeartComesBackAfterTenMinutesAlsoOverMidnight) {
  calendar().Set({2026, 3, 2, 23, 55, 0});
  data_.AddHeartNumber(-1);
  // The month, then the day of the month times 86400 plus the seconds of that day: 2 * 86400 +
  // 86100 for 23:55 on the 2nd. The year is not kept.
  EXPECT_EQ(data_.getHeartTime(), "3-258900");
  calendar().Advance(599);
  EXPECT_EQ(data_.getSurplusTime(), 1);
  EXPECT_EQ(data_.getHeartNumber(), 4);
  calendar().Advance(1);
  // The result fits 600 seconds for each heart still missing after the refill, less the time since
  // the clock started: 0 * 600 - 600.
  EXPECT_EQ(data_.getSurplusTime(), -600);
  EXPECT_EQ(data_.getHeartNumber(), 5);
  EXPECT_EQ(data_.getSurplusTime(), 0);
}

TEST_F(Progress, AnAbsenceRefillsOneHeartPerCallAndKeepsTheRemainder) {
  data_.AddHeartNumber(-1);
  calendar().Advance(100);
  data_.AddHeartNumber(-2);  // does not start the clock again
  calendar().Advance(1200);
  // A call that refills gives what was left before it, which has run past zero.
  for (const auto& [hearts, left] : {std::pair{3, -100}, {4, -100}, {4, 500}}) {
    EXPECT_EQ(data_.getSurplusTime(), left);
    EXPECT_EQ(data_.getHeartNumber(), hearts);
  }
}

TEST_F(Progress, HeartsStayInRangeAndANewMonthFillsThem) {
  data_.AddHeartNumber(1);
  EXPECT_EQ(prefs().GetInt(keys::kHearts, 5), 5);
  EXPECT_EQ(data_.getHeartTime(), "3-216000");  // a change while full starts the clock
  calendar().Set({2026, 3, 31, 23, 59, 59});
  data_.AddHeartNumber(-5);
  // Taking a heart when none is left keeps the count at 0.
  data_.AddHeartNumber(-1);
  EXPECT_EQ(data_.getHeartNumber(), 0);
  calendar().Advance(1);
  EXPECT_EQ(data_.getSurplusTime(), 0);
  EXPECT_EQ(data_.getHeartNumber(), 5);
}

TEST_F(Progress, ADamagedClockStartsNow) {
  for (const char* clock : {"0", "", "x-y", "3-", "3--5", "13-5", "3-2147483647"}) {
    // Undoes the refill of the round before, so that one heart is missing each time.
    data_.setHeartNumber(4);
    prefs().SetString(keys::kHeartClock, clock);
    EXPECT_EQ(data_.getSurplusTime(), 600) << clock;
    calendar().Advance(600);
    data_.getSurplusTime();
    EXPECT_EQ(data_.getHeartNumber(), 5) << clock;
  }
}

TEST_F(Progress, AStartThatHasNotComeYetStartsNowSoTheHeartsNeverStall) {
  // Three hearts, the clock started at `kStart`, then the clock moves.
  constexpr DateTime kStart{2026, 3, 20, 12, 0, 0};
  struct Case {
    const char* what;
    std::int64_t seconds_on;
    DateTime moment;
    int left;
    int hearts;
  };
  const Case cases[] = {{"put back an hour", -3600, kStart, 1200, 3},
                        {"put back a day", -86400, kStart, 1200, 3},
                        {"unchanged", 0, kStart, 1200, 3},
                        {"a second short", 599, kStart, 601, 3},
                        {"ten minutes on", 600, kStart, 0, 4},
                        {"another month", 0, {2026, 4, 1, 12, 0, 0}, 0, 5},
                        {"a year on, earlier in the month", 0, {2027, 3, 10, 12, 0, 0}, 1200, 3}};
  const auto start = [&] {
    calendar().Set(kStart);
    data_.setHeartNumber(5);
    data_.AddHeartNumber(-2);
  };
  for (const Case& c : cases) {
    start();
    calendar().Set(c.moment);
    calendar().Advance(c.seconds_on);
    EXPECT_EQ(data_.getSurplusTime(), c.left) << c.what;
    EXPECT_EQ(data_.getHeartNumber(), c.hearts) << c.what;
    calendar().Advance(600);
    data_.getSurplusTime();
    EXPECT_EQ(data_.getHeartNumber(), std::min(c.hearts + 1, 5)) << c.what << ", ten minutes later";
  }

  // A year on, later in the month, the start lies long past: the top bar, which shows only a time
  // still to wait, shows none, and its refreshes fill the hearts at once.
  start();
  calendar().Set({2027, 3, 25, 12, 0, 0});
  for (int refresh = 0; refresh < 3 && data_.getHeartNumber() < 5; ++refresh) {
    EXPECT_LE(data_.getSurplusTime(), 0) << "refresh " << refresh;
  }
  EXPECT_EQ(data_.getHeartNumber(), 5);
}

TEST_F(Progress, DamagedValuesReadAsTheirDefaults) {
  for (const char* key :
       {keys::kHearts, keys::kLevelsPassed, keys::kRewardDay, "Viskel_level_star7"}) {
    prefs().SetInt(key, 9999);
  }
  prefs().SetString(keys::kCoins, "lots");
  prefs().SetInt(keys::kRainbowBoosters, -2);
  EXPECT_EQ(data_.getHeartNumber(), 5);
  EXPECT_EQ(data_.getLevelNumber(), 0);
  EXPECT_EQ(data_.getRewardTime(), 1);
  EXPECT_EQ(data_.getLevelStar(7), 0);
  // Coins are stored as text. Text that is no number reads as the opening sum of 100.
  EXPECT_EQ(data_.getCoinCountNumber(), 100);
  EXPECT_EQ(data_.getNumClourBull(), 0);
}

TEST_F(Progress, BuyingABoosterAddsToTheStoredStock) {
  // One booster more and ten coins less, from 100 to 90. The next call would take the other stock
  // to -1, but it stays at 0.
  data_.setNumClourBull(1, -10);
  data_.setNumCleanBull(-1, 0);
  EXPECT_EQ(data_.getNumClourBull(), 1);
  EXPECT_EQ(data_.getNumCleanBull(), 0);
  EXPECT_EQ(data_.getCoinCountNumber(), 90);
}

TEST_F(Progress, OnlyBetterStarsPay) {
  // Stars before the level, stars now and the coins paid. One, two and three stars are worth 20,
  // 30 and 50 in all, and the difference is paid: from 1 to 3 gives 50 - 20 = 30. Equal, fewer or
  // impossible stars pay nothing.
  const int cases[][3] = {{1, 0, 20}, {2, 0, 30}, {3, 0, 50}, {2, 1, 10}, {3, 1, 30},
                          {3, 2, 20}, {2, 2, 0},  {1, 3, 0},  {4, 0, 0},  {1, -1, 0}};
  for (const auto& [stars, before, coins] : cases) {
    EXPECT_EQ(data_.getCanAddCoin(stars, before), coins) << before << " to " << stars;
  }
}

TEST_F(Progress, TheHighestLevelOnlyRisesAndTheRewardDayWraps) {
  // 5 is lower than the 12 already reached and 501 is out of range, so neither is stored.
  for (int level : {12, 5, 501}) data_.setLevelNumber(level);
  EXPECT_EQ(data_.getLevelNumber(), 12);
  for (int day : {2, 3, 4, 5, 6, 7, 1}) {
    data_.setRewardTime();
    EXPECT_EQ(data_.getRewardTime(), day);
  }
}

}  // namespace
}  // namespace tavrinel
