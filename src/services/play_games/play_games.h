#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/pictures.h"
#include "engine/scene/component.h"

namespace tavrinel {

struct UserProfile {
  std::string id;
  std::string name;
  /// May be null.
  PictureRef picture;
};

/// What the game asks of a play-games provider. Its callbacks arrive on the main thread.
class PlayGames : public Component {
 public:
  using Completion = std::function<void(bool success)>;

  /// The provider, once one has been started.
  inline static Ref<PlayGames> Instance;

  /// The provider while the player is signed in to it; null otherwise.
  static PlayGames* SignedIn() {
    return Instance && Instance->authenticated() ? Instance.get() : nullptr;
  }

  virtual void Authenticate(Completion done) = 0;
  virtual bool authenticated() const = 0;
  virtual UserProfile local_user() const = 0;

  /// Raises an achievement to the steps reached; it never falls.
  virtual void SetStepsAtLeast(const std::string& achievement, int steps, Completion done) = 0;
  /// 100 percent unlocks an achievement.
  virtual void ReportProgress(const std::string& achievement, int percent, Completion done) = 0;
  /// A leaderboard keeps the best score.
  virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Completion done) = 0;

  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;

  virtual void LoadFriends(Completion done) = 0;
  /// The friends loaded; an entry is empty where a profile could not be had.
  virtual std::vector<std::optional<UserProfile>> friends() const = 0;
};

}  // namespace tavrinel
