#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/play_games/achievements.h"
#include "services/play_games/play_games.h"

namespace tavrinel {

/// The game's own play-games provider: a profile kept in the preferences, and the friends that the
/// settings name.
class LocalPlayGames : public PlayGames {
 public:
  struct Standing {
    UserProfile profile;
    std::int64_t score = 0;
    bool is_player = false;
  };

  /// What it shows.
  std::function<void()> open_achievements;
  std::function<void()> open_leaderboards;
  std::function<void()> announce_sign_in;
  std::function<void(const Achievement&)> announce_unlock;
  PictureRef player_picture;

  /// The steps reached of the achievement at an index of `kAchievements`.
  int Steps(int index) const;
  bool IsUnlocked(int index) const { return Steps(index) == kAchievements.at(index).steps(); }
  /// The player and the friends, the best first.
  std::vector<Standing> Standings(Leaderboard board) const;

  void Authenticate(Completion done) override;
  bool authenticated() const override { return authenticated_; }
  UserProfile local_user() const override;
  void SetStepsAtLeast(const std::string& achievement, int steps, Completion done) override;
  void ReportProgress(const std::string& achievement, int percent, Completion done) override;
  void ReportScore(const std::string& leaderboard, std::int64_t score, Completion done) override;
  void ShowAchievementsUI() override { open_achievements(); }
  void ShowLeaderboardUI() override { open_leaderboards(); }
  void LoadFriends(Completion done) override { done(authenticated_); }
  std::vector<std::optional<UserProfile>> friends() const override;

 private:
  void Awake() override { Instance = this; }

  bool authenticated_ = false;
};

}  // namespace tavrinel
