/*
 * Keeps achievement steps and best scores in the preferences, one entry for each id, and lets them
 * only rise. The ids come from the settings and the step counts from `kAchievements`; the two are
 * matched by index, so their order must agree. Reports are refused until `Authenticate` has run.
 * Their completion tells whether the id and the sign-in were accepted, not whether anything
 * changed.
 */
#include "services/providers/local_play_games.h"

#include <algorithm>

#include "board/state/stored_keys.h"
#include "engine/graphics/pictures.h"
#include "engine/parse_integer.h"
#include "engine/storage/preferences.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

const Settings::PlayGames& Account() { return settings().play_games; }

// A score is stored as text, and a text that is no number counts as 0.
std::int64_t BestScore(const std::string& leaderboard) {
  return ParseInteger<std::int64_t>(prefs().GetString(keys::PlayGamesProgress(leaderboard)))
      .value_or(0);
}

/// `kAchievementCount` for an id that is not known.
int IndexOf(const std::string& achievement) {
  // For an unknown id the search ends at the end of the array, whose distance from the start is
  // its size, 28.
  const auto& ids = Account().achievement_ids;
  return static_cast<int>(std::ranges::find(ids, achievement) - ids.begin());
}

UserProfile ProfileOf(const Settings::Friend& person) {
  return {person.name, person.name, LoadPictureFile(person.picture)};
}

}  // namespace

// More steps may be stored than are needed: with 12 stored for an achievement of 10, this gives
// 10, and the equality test in `IsUnlocked` holds.
int LocalPlayGames::Steps(int index) const {
  const int stored = prefs().GetInt(keys::PlayGamesProgress(Account().achievement_ids.at(index)));
  return std::clamp(stored, 0, kAchievements.at(index).steps());
}

std::vector<LocalPlayGames::Standing> LocalPlayGames::Standings(Leaderboard board) const {
  std::vector<Standing> standings{
      {local_user(), BestScore(Account().leaderboard_ids[board]), true}};
  for (const Settings::Friend& person : Account().friends) {
    standings.push_back(
        {ProfileOf(person), board == kLevelsLeaderboard ? person.levels : person.stars});
  }
  // The sort is stable and the player was entered first, so the player stands above friends with
  // an equal score.
  std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
  return standings;
}

void LocalPlayGames::Authenticate(Completion done) {
  authenticated_ = true;
  announce_sign_in();
  done(true);
}

UserProfile LocalPlayGames::local_user() const {
  return {"local", Account().player_name, player_picture};
}

void LocalPlayGames::SetStepsAtLeast(const std::string& achievement, int steps, Completion done) {
  const int index = IndexOf(achievement);
  const bool accepted = authenticated_ && index < kAchievementCount;
  // `accepted` must be tested first, since `Steps` throws for the index of an unknown id. An
  // unlocked achievement is not written again, so its unlocking is announced once.
  if (accepted && steps > Steps(index) && !IsUnlocked(index)) {
    prefs().SetInt(keys::PlayGamesProgress(achievement), steps);
    if (IsUnlocked(index)) announce_unlock(kAchievements[index]);
  }
  done(accepted);
}

void LocalPlayGames::ReportProgress(const std::string& achievement, int percent, Completion done) {
  const int index = IndexOf(achievement);
  // The division rounds down: of 3 steps, 99 percent is 297 / 100 = 2, so nothing below 100
  // percent unlocks. An unknown id passes on 0 steps and is refused there.
  const int steps = index < kAchievementCount ? kAchievements[index].steps() * percent / 100 : 0;
  SetStepsAtLeast(achievement, steps, std::move(done));
}

void LocalPlayGames::ReportScore(const std::string& leaderboard, std::int64_t score,
                                 Completion done) {
  const bool accepted =
      authenticated_ && std::ranges::count(Account().leaderboard_ids, leaderboard) > 0;
  if (accepted && score > BestScore(leaderboard)) {
    prefs().SetString(keys::PlayGamesProgress(leaderboard), std::to_string(score));
  }
  done(accepted);
}

std::vector<std::optional<UserProfile>> LocalPlayGames::friends() const {
  std::vector<std::optional<UserProfile>> profiles;
  for (const Settings::Friend& person : Account().friends) profiles.emplace_back(ProfileOf(person));
  return profiles;
}

}  // namespace tavrinel
