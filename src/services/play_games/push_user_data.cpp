/*
 * Turns stored progress into reports: running totals go out as steps, three-star levels as
 * finished achievements, and two scores to the leaderboards. A total is sent whole, not as an
 * increase, so a later report makes up for one dropped while signed out. Ids are found by an
 * achievement's index, so `kAchievements` and the ids in the settings must change together.
 */
#include "services/play_games/push_user_data.h"

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "engine/core/log.h"
#include "services/play_games/achievements.h"
#include "services/play_games/play_games.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

GameDataManager& Progress() { return *GameDataManager::Instance(); }

int TotalStars() {
  // Sums to one level past the stored number but not beyond the last: with 500 levels, a stored 20
  // sums levels 1 to 21, and a stored 500 stops at 500.
  const int last = std::min(G::GameMaxLevel, Progress().getLevelNumber() + 1);
  int stars = 0;
  for (int level = 1; level <= last; ++level) stars += Progress().getLevelStar(level);
  return stars;
}

// The callback keeps the bare pointers until the provider answers, so pass string literals.
PlayGames::Completion LogOutcome(const char* report, const char* subject) {
  return [report, subject](bool success) { LogInfo("{} {} == {}", report, subject, success); };
}

/// Reports a running total, as the steps reached, to every achievement that counts it.
void ReportTotal(Feat feat, int total, const char* subject) {
  PlayGames* games = PlayGames::SignedIn();
  if (!games) return;
  for (int i = 0; i < kAchievementCount; ++i) {
    if (kAchievements[i].feat != feat) continue;
    // No goal is compared here: a level total of 120 goes to the achievements for 10 and for 500
    // alike.
    games->SetStepsAtLeast(settings().play_games.achievement_ids[i], total,
                           LogOutcome("IncrementAchievement", subject));
  }
}

}  // namespace

void PushUserData::PushLevelMessage(int /*unused*/) {
  ReportTotal(Feat::kLevels, Progress().getLevelNumber(), "Level");
}

void PushUserData::PushStarMessage(int /*unused*/) {
  ReportTotal(Feat::kStars, TotalStars(), "Star");
}

void PushUserData::PushLevelStarMessage() {
  for (const Achievement& achievement : kAchievements) {
    // For this feat the goal is a level number, so the stars of level 15 decide "Neat Paws".
    // Earned ones are reported again on each call, which also catches up on those missed while
    // signed out.
    if (achievement.feat == Feat::kThreeStars && Progress().getLevelStar(achievement.goal) == 3) {
      PushLevelStar2(achievement.goal);
    }
  }
}

void PushUserData::PushLevelStar2(int level) {
  PlayGames* games = PlayGames::SignedIn();
  if (!games) return;
  for (int i = 0; i < kAchievementCount; ++i) {
    if (kAchievements[i].feat != Feat::kThreeStars || kAchievements[i].goal != level) continue;
    games->ReportProgress(settings().play_games.achievement_ids[i], 100, [](bool success) {
      LogInfo("UnlockAchievement == {}", success ? "success" : "failure");
    });
  }
}

void PushUserData::ShootRainbow() {
  ReportTotal(Feat::kRainbows, Progress().getRainbowNumber(), "Rainbow");
}

void PushUserData::ShootCleanBall() {
  ReportTotal(Feat::kCleans, Progress().getCleanNumber(), "CleanBall");
}

void PushUserData::ClickExchangeButton() {
  ReportTotal(Feat::kSwaps, Progress().getExchangeNumber(), "ExchangeButton");
}

void PushUserData::ShootBubbles() {
  ReportTotal(Feat::kShots, Progress().getShootNumber(), "ShootBubbles");
}

void PushUserData::RewardBubbles() {
  ReportTotal(Feat::kStreaks, Progress().getBatterNumber(), "RewardBubbles");
}

void PushUserData::Leaderboards() {
  PlayGames* games = PlayGames::SignedIn();
  if (!games) return;
  const auto& ids = settings().play_games.leaderboard_ids;
  // This score comes from `Commondata::level_number`, not from the stored number that
  // `PushLevelMessage` sends.
  games->ReportScore(ids[kLevelsLeaderboard], Commondata::level_number,
                     LogOutcome("ReportScore", "Commondata.level_number"));
  games->ReportScore(ids[kStarsLeaderboard], TotalStars(),
                     LogOutcome("ReportScore", "star number"));
}

}  // namespace tavrinel
