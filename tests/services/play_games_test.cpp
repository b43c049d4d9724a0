/*
 * Drives the play-games reporter against the local provider and reads back what arrived there:
 * achievement steps, unlocks and leaderboard scores. The fixture resets the game, starts the
 * services and keeps the provider; a test then signs in, passes levels or sets stored counters,
 * and has the reporter push them. The last two tests add providers that refuse a report or return
 * an incomplete list of friends.
 */
#include <gmock/gmock.h>

#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "board/state/reset.h"
#include "board/state/stored_keys.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"
#include "scenes/services/services.h"
#include "services/play_games/push_user_data.h"
#include "services/providers/local_play_games.h"
#include "support/empty_scene.h"
#include "support/log_capture.h"

namespace tavrinel {
namespace {

using testing::ElementsAre;

class Reports : public EmptySceneTest {
 protected:
  Reports() {
    ResetGameState();
    StartServices();
    games_ = FindComponent<LocalPlayGames>();
  }

  void SignIn() {
    games_->Authenticate([](bool) {});
  }

  // The reporter's calls take no arguments, so the current level and the progress must be stored
  // before the four pushes.
  void Pass(int level, int stars) {
    Commondata::level_number = level;
    progress_.setLevelNumber(level);
    progress_.setLevelStar(level, stars);
    reporter_.PushLevelMessage();
    reporter_.PushStarMessage();
    reporter_.PushLevelStarMessage();
    reporter_.Leaderboards();
  }

  std::vector<int> Unlocked() const {
    std::vector<int> unlocked;
    for (int i = 0; i < kAchievementCount; ++i) {
      if (games_->IsUnlocked(i)) unlocked.push_back(i);
    }
    return unlocked;
  }

  LocalPlayGames* games_;
  // Both references are bound before the constructor's body runs, so they rely on the reset
  // keeping the same two objects.
  GameDataManager& progress_ = *GameDataManager::Instance();
  PushUserData& reporter_ = *PushUserData::Instance();
};

TEST_F(Reports, AreDroppedUntilTheSignInAndThenCarryTheTotals) {
  for (int level = 1; level <= 10; ++level) Pass(level, 1);
  EXPECT_EQ(games_->Steps(0), 0);
  SignIn();
  // Eleven steps after a single reported pass show that the total is sent, so the passes dropped
  // earlier still count.
  Pass(11, 1);
  EXPECT_EQ(games_->Steps(1), 11);
  EXPECT_THAT(Unlocked(), ElementsAre(0));
}

TEST_F(Reports, TotalsAreTheStepsReachedNotIncrements) {
  SignIn();
  // Thirty-one levels with 2 stars and one with 3 give 65 stars.
  for (int level = 1; level <= 32; ++level) Pass(level, level == 15 ? 3 : 2);
  EXPECT_THAT(Unlocked(), ElementsAre(0, 1, 8, 15));
  EXPECT_EQ(games_->Steps(7), 32);
  EXPECT_EQ(games_->Steps(14), 65);
}

TEST_F(Reports, EachCounterFeedsItsOwnAchievements) {
  SignIn();
  int count = 0;
  // The counters get different values, 1 to 5, so that a mix-up shows. The expected steps hold 3
  // and 4 twice because swaps and shots feed two achievements each.
  for (const char* key :
       {keys::kRainbowsFired, keys::kCleansFired, keys::kSwaps, keys::kShots, keys::kStreaks}) {
    prefs().SetInt(key, ++count);
  }
  reporter_.ShootRainbow();
  reporter_.ShootCleanBall();
  reporter_.ClickExchangeButton();
  reporter_.ShootBubbles();
  reporter_.RewardBubbles();
  std::vector<int> steps;
  for (int i = 21; i < kAchievementCount; ++i) steps.push_back(games_->Steps(i));
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 3, 4, 4, 5));
}

TEST_F(Reports, AReplayRaisesTheStarsOfAllLevelsAndLowersNothing) {
  SignIn();
  for (int level = 1; level <= 7; ++level) Pass(level, 1);
  // Level 2 rises from 1 star to 3, so the sum goes from 7 to 9, while the level score stays 7
  // although the level number just set is 2.
  Pass(2, 3);
  EXPECT_EQ(games_->Standings(kStarsLeaderboard).at(0).score, 9);
  EXPECT_EQ(games_->Standings(kLevelsLeaderboard).at(0).score, 7);
}

TEST_F(Reports, AFailedUnlockIsNotLoggedAsASuccess) {
  struct Refusing : LocalPlayGames {
    bool authenticated() const override { return true; }
    void ReportProgress(const std::string&, int, Completion done) override { done(false); }
  };
  world_.Add<Refusing>();
  const LogCapture log;
  reporter_.PushLevelStar2(90);
  reporter_.PushLevelStar2(91);
  EXPECT_EQ(log.Count("UnlockAchievement"), 1);
  EXPECT_FALSE(log.Has("success"));
}

TEST_F(Reports, AFriendWithoutAProfileLeavesAGapInTheNumbers) {
  struct Patchy : LocalPlayGames {
    bool authenticated() const override { return true; }
    std::vector<std::optional<UserProfile>> friends() const override {
      return {UserProfile{.name = "Ada"}, std::nullopt, UserProfile{.name = "Cy"}};
    }
  };
  world_.Add<Patchy>();
  // Only Ada and Cy get rows, and Cy keeps number 3, the place in the full list.
  const Object& rows = *AddFriendsPanel(interface_, {}).SetActive(true).Descendant("rows");
  ASSERT_EQ(rows.children().size(), 2U);
  EXPECT_EQ(rows.children()[1]->Child("Number")->Get<Label>()->text(), "3");
}

}  // namespace
}  // namespace tavrinel
