#pragma once

#include <array>
#include <string>

#include "services/settings.h"

namespace tavrinel {

/// What an achievement counts.
enum class Feat { kLevels, kStars, kThreeStars, kRainbows, kCleans, kSwaps, kShots, kStreaks };

struct Achievement {
  Feat feat;
  /// The count to reach; for `kThreeStars`, the level.
  int goal;
  const char* title;

  /// The steps that unlock it.
  int steps() const { return feat == Feat::kThreeStars ? 1 : goal; }
  /// Such as "Pass level 10".
  std::string Description() const;
};

/// In the order of their ids in the settings.
inline constexpr std::array<Achievement, kAchievementCount> kAchievements{{
    {Feat::kLevels, 10, "First Steps"},
    {Feat::kLevels, 30, "Trail Finder"},
    {Feat::kLevels, 50, "Wanderer"},
    {Feat::kLevels, 100, "Pathmaker"},
    {Feat::kLevels, 200, "Explorer"},
    {Feat::kLevels, 300, "Far Traveller"},
    {Feat::kLevels, 400, "Peak Climber"},
    {Feat::kLevels, 500, "Journey's End"},
    {Feat::kStars, 50, "Stargazer"},
    {Feat::kStars, 100, "Star Catcher"},
    {Feat::kStars, 200, "Pocketful of Stars"},
    {Feat::kStars, 300, "Constellation"},
    {Feat::kStars, 400, "Starry Night"},
    {Feat::kStars, 500, "Star Keeper"},
    {Feat::kStars, 600, "A Sky of Your Own"},
    {Feat::kThreeStars, 15, "Neat Paws"},
    {Feat::kThreeStars, 22, "Sharp Eyes"},
    {Feat::kThreeStars, 36, "Clever Cub"},
    {Feat::kThreeStars, 90, "Sly as a Fox"},
    {Feat::kThreeStars, 109, "Flawless"},
    {Feat::kThreeStars, 160, "Masterpiece"},
    {Feat::kRainbows, 60, "Rainbow Chaser"},
    {Feat::kCleans, 60, "Clean Sweep"},
    {Feat::kSwaps, 100, "Second Thoughts"},
    {Feat::kSwaps, 600, "Juggler"},
    {Feat::kShots, 5000, "Slingshot Hero"},
    {Feat::kShots, 10000, "Slingshot Legend"},
    {Feat::kStreaks, 500, "On a Roll"},
}};

/// The leaderboards, in the order of their ids in the settings.
enum Leaderboard { kLevelsLeaderboard, kStarsLeaderboard };

}  // namespace tavrinel
