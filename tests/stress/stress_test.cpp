// The short forms of what bin/stress does.

#include <gtest/gtest.h>

#include "autoplay/session.h"
#include "board/state/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "stress/kills.h"
#include "stress/rampage.h"
#include "stress/watchdog.h"
#include "stress/wild_levels.h"
#include "support/paths.h"
#include "support/play_level.h"

namespace tavrinel::stress {
namespace {

void ExpectRandomPlayToEnd(int level, const std::string& levels_dir) {
  const autoplay::Result result =
      autoplay::PlayLevel(level, {.skill = autoplay::Skill::kRandom, .levels_dir = levels_dir});
  EXPECT_FALSE(result.failed()) << ToJson(result);
}

TEST(RandomPlayer, EndsLevelsFilledWithAnyCodes) {
  constexpr int kLevels = 120;
  const TempDir folder;
  WriteWildLevels(folder.path(), kLevels, 1);
  for (int level = 1; level <= kLevels; ++level) ExpectRandomPlayToEnd(level, folder.path());
}

TEST(RandomPlayer, EndsTheShippedLevels) {
  for (int level = 1; level <= G::GameMaxLevel; level += 9) ExpectRandomPlayToEnd(level, "");
}

TEST(Monkey, FindsNoFaultInWinsLossesOrMenus) {
  int wins = 0;
  int losses = 0;
  for (int seed = 1; seed <= 6; ++seed) {
    const Rampage rampage = RunRampage(seed, {.minutes = 20, .draw = seed == 1});
    EXPECT_EQ(rampage.fault, "") << ToJson(rampage);
    wins += rampage.wins;
    losses += rampage.losses;
  }
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
}

using WatchdogTest = PlayLevelTest;

TEST_F(WatchdogTest, NoticesEachKindOfFault) {
  const std::function<void()> faults[] = {
      [] { prefs().SetInt(G::count_heart_number, 6); },
      [] { GameDataManager::Instance()->AddCoinNumber(-101); },
      [] { GameDataManager::Instance()->setLevelStar(1, 1); },
      [] { LogError("a fault made by the test"); },
      [] { board().scroll.ball_is_move = false; },
  };
  for (const auto& fault : faults) {
    NewGame();
    Open({.rows = {"1 2 3"}});
    GameDataManager::Instance()->setLevelStar(1, 2);
    Watchdog watchdog;
    const auto watch = [&] { robot::RunUntil([&] { return watchdog.Check(), false; }, 70); };
    EXPECT_NO_THROW(watch());
    fault();
    EXPECT_THROW(watch(), std::runtime_error);
  }
}

TEST(Kills, LeaveTheStoreWithAllOfAChangeOrNone) {
  const TempDir folder;
  EXPECT_GT(RunKills(folder.path(), 20, 1).at_purchases, 0);
}

}  // namespace
}  // namespace tavrinel::stress
