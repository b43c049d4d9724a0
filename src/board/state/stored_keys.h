#pragma once

#include <string>
#include <string_view>

namespace tavrinel {

/// Every key of the stored preferences, each with what its value means. The stored files of the
/// players hold these very strings: rename a constant if you like, never its string.
///
/// Integers unless said otherwise; a key not yet stored reads as 0 unless its reader says
/// otherwise.
namespace keys {

// The switches.

/// The music: 1 on, 0 off; 1 when not stored.
inline constexpr const char* kMusic = "Viskel_music";
/// The sound effects: 1 on, 0 off; 1 when not stored.
inline constexpr const char* kSound = "Viskel_Sound";

// Progress (`GameDataManager`).

/// The coins owned; 100 when not stored.
inline constexpr const char* kCoins = "Viskel_count_coin_number";
/// The hearts owned, 0 to 5; 5 when not stored.
inline constexpr const char* kHearts = "Viskel_count_heart_number";
/// Text: when the heart being refilled began to fill, as the month, "-", and the seconds of the
/// month; "0" when not stored.
inline constexpr const char* kHeartClock = "Viskel_heart_time";
/// The highest level passed.
inline constexpr const char* kLevelsPassed = "Viskel_level_name";
/// What the key of each level's best stars begins with.
inline constexpr std::string_view kLevelStarsPrefix = "Viskel_level_star";
/// The best stars, 0 to 3, won in a level.
inline std::string LevelStars(int level) {
  return std::string(kLevelStarsPrefix) + std::to_string(level);
}
/// Read and written by nothing; kept so that no other meaning takes the name.
inline constexpr const char* kLevelCoins = "Viskel_level_coin";
/// A level passed for the first time whose stars and coins the map has not yet booked (0 for
/// none), and those stars: paid at the next visit of the map if the game stops before.
inline constexpr const char* kOwedPassLevel = "OwedPassLevel";
inline constexpr const char* kOwedPassStars = "OwedPassStars";
/// The rainbow boosters owned.
inline constexpr const char* kRainbowBoosters = "Viskel_clour_num";
/// The clean boosters owned.
inline constexpr const char* kCleanBoosters = "Viskel_clean_num";
/// The day, 1 to 7, of the daily reward's cycle; 1 when not stored.
inline constexpr const char* kRewardDay = "reward_number";
/// The level whose pass last brought the rating prompt.
inline constexpr const char* kRateLevel = "RateLevel";

// What the board counts for the tasks.

/// Rainbow boosters fired.
inline constexpr const char* kRainbowsFired = "TaskRainNumber";
/// Clean boosters fired.
inline constexpr const char* kCleansFired = "TaskCleanNumber";
/// Swaps of the shooter and the next bubble.
inline constexpr const char* kSwaps = "TaskExchangeNumber";
/// Shots fired.
inline constexpr const char* kShots = "TaskShootNumber";
/// Streaks of five matches.
inline constexpr const char* kStreaks = "TaskBatterNumber";

// The tasks: how many stages of each have been claimed.

inline constexpr const char* kTaskWelcome = "TaskFace";
inline constexpr const char* kTaskLevels = "TaskLevel";
inline constexpr const char* kTaskStars = "TaskStar";
inline constexpr const char* kTaskThreeStars = "TaskLevelStar";
inline constexpr const char* kTaskRainbows = "TaskRainbow";
inline constexpr const char* kTaskCleans = "TaskClean";
inline constexpr const char* kTaskSwaps = "TaskExchange";
inline constexpr const char* kTaskShots = "TaskShoot";
inline constexpr const char* kTaskStreaks = "TaskBatter";

// The tutorials.

/// 1 once the first bubble of level 1 has been the colour that its tutorial counts on.
inline constexpr const char* kFirstShooter = "guide_shooter_ball";
/// 1 once tutorial page 1 to 32 has been shown.
inline std::string TutorialPage(int page) {
  return "guide_Panel_" + std::to_string(page) + "_edit";
}

// The menu.

/// The year, and the day of the year (1 to 366), on which the daily reward last showed.
inline constexpr const char* kDailyRewardYear = "yearOfGame";
inline constexpr const char* kDailyRewardDay = "dateOfGame";
/// Text: the date of the wheel's last visit or spin, as the calendar writes it in full.
inline constexpr const char* kWheelDate = "LuckyDay";
/// The spins made on that date.
inline constexpr const char* kWheelSpins = "DayIsLucky";
/// 0, or the prize of a spin paid for that has not yet paid out; 1 for one left by an older
/// game, which drew where it stops only once the wheel slowed.
inline constexpr const char* kOwedSpin = "OwedSpin";
/// 1 once the store page opened from the rating prompt.
inline constexpr const char* kRated = "rate";
/// Rewarded videos watched on the map whose coins are not yet paid.
inline constexpr const char* kOwedVideos = "OwedVideos";

// Promotion of the maker's other apps.

/// 1 once the cross-promotion window has shown.
inline constexpr const char* kCrossPromoShown = "FirstShowCross";
/// Text: when it last showed, in the calendar's ticks.
inline constexpr const char* kCrossPromoShownAt = "AdsLastShowed";
/// Which app of the descriptor it shows next.
inline constexpr const char* kCrossPromoNextApp = "AdsFullIndex";
/// The day of the year (1 to 366) on which the cross-promotion's descriptor was last written.
inline constexpr const char* kCrossPromoDay = "UpdateAdsFullTime";
/// The same for the more-apps page's descriptor.
inline constexpr const char* kMoreAppsDay = "UpdateAdsMoreTime";

// Play games without the service.

/// The steps of an achievement (an integer), or the best score on a leaderboard (text), by its id,
/// as the game keeps them where no play-games service stands behind it.
inline std::string PlayGamesProgress(const std::string& id) { return "PlayGames_" + id; }

}  // namespace keys

}  // namespace tavrinel
