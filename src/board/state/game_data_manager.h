#pragma once

#include <string>

#include "board/state/singleton.h"

namespace tavrinel {

/// The stored progress. Every call goes straight to the preferences, and refreshes the copies that
/// `Commondata` keeps.
class GameDataManager : public Singleton<GameDataManager> {
 public:
  static constexpr int kMaxHearts = 5;
  /// The days of the daily reward's cycle.
  static constexpr int kRewardDays = 7;

  int getCoinCountNumber();
  void setCoinCountNumber(int num);
  /// Adds coins, or takes them when `num` is negative.
  void AddCoinNumber(int num);
  /// The coins earned by improving a level from `laststar` to `current_star` stars.
  int getCanAddCoin(int current_star, int laststar);

  int getHeartNumber();
  void setHeartNumber(int num);
  /// Changes the hearts unless that leaves 0 to 5. A change from full starts the refill clock.
  void AddHeartNumber(int num);
  /// The refill clock: the month, a "-" and the seconds of the month.
  std::string getHeartTime();
  /// Starts the refill clock when `current` hearts are full; else moves it on when `num` is 8.
  void setHrartTime(int current, int num);
  /// Refills at most one heart that is due, and gives the seconds until all are full.
  int getSurplusTime();
  int timeChangeToSecond(int day, int hour, int minute, int second);

  /// The best stars of a level.
  int getLevelStar(int level);
  void setLevelStar(int level, int var);
  /// The highest level passed.
  int getLevelNumber();
  /// Raises the highest level passed; it never falls.
  void setLevelNumber(int level);

  /// Notes the stars of a first pass, which the map marker books. The note is stored, so that
  /// neither a replay nor the end of the game loses them. A note of another level is booked first;
  /// one of the same level takes the new stars.
  void OweFirstPass(int level, int stars);
  /// Stores the stars and pays the coins of a noted first pass, once; tells whether the stars rose.
  bool SettleOwedPass();

  /// Rainbow boosters owned.
  int getNumClourBull();
  /// Adds `num` rainbow boosters and `price` coins, so a cost is negative.
  void setNumClourBull(int num, int price);
  void setNativeNumClourBull(int num);
  /// Clean boosters owned.
  int getNumCleanBull();
  /// Adds `num` clean boosters and `price` coins, so a cost is negative.
  void setNumCleanBull(int num, int price);
  void setNativeNumCleanBull(int num);

  /// The day, 1 to 7, of the daily reward's cycle.
  int getRewardTime();
  /// Moves the cycle on by a day.
  void setRewardTime();

  // The task counters. Each setter counts one more.

  /// Rainbow boosters shot.
  int getRainbowNumber();
  void setRainbowNumber();
  /// Clean boosters shot.
  int getCleanNumber();
  void setCleanNumber();
  /// Swaps of the shooter and the next bubble.
  int getExchangeNumber();
  void setExchangeNumber();
  /// Shots fired.
  int getShootNumber();
  void setShootNumber();
  /// Streaks of five matches.
  int getBatterNumber();
  void setBatterNumber();

  /// The level at which the rating prompt last showed.
  int GetRateLevel();
  void SetRateLevel(int levelNumber);
};

}  // namespace tavrinel
