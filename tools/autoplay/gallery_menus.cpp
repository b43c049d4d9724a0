// The tour of the title, the map and the services.

#include <fmt/core.h>

#include "autoplay/gallery_visit.h"
#include "autoplay/session.h"
#include "board/levels/levels.h"
#include "board/state/g.h"
#include "engine/robot/robot.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "services/promotion/promotion_cache.h"

namespace tavrinel::autoplay {
namespace {

using robot::TapWhenReady;

// Passes through the daily reward, so it needs a visit in which that has not been collected yet.
void GoToTheMap() {
  for (const char* button : {"start", "collect", "DailyRewardPanel/done"}) TapWhenReady(button);
  robot::Run(3);
}

/// Drags the map until a level's button is under the finger's reach.
void ScrollTo(int level, int from_level) {
  const Vec2 middle{400, 700};
  // `from_level` only picks the direction: a higher level drags the finger by -300, any other by
  // 300.
  const Vec2 stroke{0, level > from_level ? -300 : 300};
  for (int strokes = 0; !robot::CanTap(fmt::format("Map/{}", level)); ++strokes) {
    // More strokes than there are levels means the button cannot be reached, so the tour fails
    // instead of dragging forever.
    if (strokes > G::GameMaxLevel)
      throw robot::Failure(fmt::format("no level {} on the map", level));
    robot::Drag(middle, middle + stroke, 0.4f);
  }
}

void SeeNewcomersMap(const TourOptions& options) {
  const Visit visit(options, {}, Settings());
  visit.See("menu/title", 1.5f);
  visit.Open("start", "menu/daily_reward");
  visit.Open("collect", "menu/daily_reward_collected");
  TapWhenReady("DailyRewardPanel/done");
  visit.See("map/first_visit", 3);
  visit.Peek("Map/1", "menu/play_first_level");
  visit.Peek("tasks", "menu/tasks_new");
  visit.Open("settings", "menu/settings");
  // Music and sound are both switched before the picture is taken, so one sight shows the two
  // changes.
  TapWhenReady("music");
  visit.Open("sound", "menu/settings_off");
  visit.Peek("social", "menu/social");
  visit.Open("sign_in", "services/signed_in");
  robot::Run(3);
  visit.Peek("friends", "services/friends_none");
  // Once the player is signed in, the same button leads to the profile, from which the
  // leaderboards open.
  TapWhenReady("sign_in");
  visit.Open("leaderboards", "services/leaderboard_alone");
  // Two layers are open here, the leaderboard above the profile, and each has to be left in turn.
  robot::PressEscape();
  TapWhenReady("close");
  ScrollTo(G::GameMaxLevel, 1);
  visit.See("map/locked_end");
}

void SeeRewards(const Visit& visit) {
  visit.Open("tasks", "menu/tasks");
  visit.Open("claim", "menu/task_claimed");
  TapWhenReady("close");

  visit.Open("wheel", "menu/lucky_wheel");
  TapWhenReady("spin");
  // Waits for the prize itself rather than for a guessed length of the spin.
  robot::RunUntil([] { return robot::Shown("prize") != nullptr; });
  visit.See("menu/lucky_wheel_prize");
  robot::Run(3);
  TapWhenReady("close");

  visit.Open("video", "menu/video_offer");
  visit.Open("VideoPanel/yes", "services/video");
  robot::RunUntil([] { return robot::Shown("VideoRewardPanel") != nullptr; });
  visit.See("menu/video_reward");
}

void SeePlayGames(const Visit& visit) {
  TapWhenReady("sign_in");
  // Leaves time for the sign-in to finish, because the next tap on the same button is meant for
  // the profile.
  robot::Run(12);
  visit.Open("sign_in", "services/profile");
  visit.Peek("achievements", "services/achievements");
  visit.Open("leaderboards", "services/leaderboard_levels");
  visit.Peek("page/stars", "services/leaderboard_stars");
  TapWhenReady("close");
  visit.Peek("friends", "services/friends");
}

void SeeRegularsMap(const TourOptions& options) {
  const Visit visit(options, {.levels_passed = 23, .hearts = 3, .coins = 1250}, WithEverything());
  // As if the promotion had been downloaded earlier today.
  kCrossPromoCache.Store(
      R"({"Version": 1, "games": [{"name": "Dragon Dash", "pkg": "com.example.dash", "icon": "dash"}]})");
  // The file name must equal the "icon" entry in the stored list. Both are written before `See`
  // first lets time run, so they are in place when the promotion comes up. A picture that cannot
  // be read leaves an empty file.
  data_files().Write("dash", ReadFile(settings().promotion.apps.front().icon).value_or(""));
  visit.See("services/promotion", 3);
  TapWhenReady("close");
  visit.Peek("more games", "menu/more_games");
  visit.Peek("more_apps", "services/more_apps");
  TapWhenReady("start");
  TapWhenReady("DailyRewardPanel/close");
  visit.See("map/under_way", 3);
  visit.Peek("recommendation", "menu/recommendation");
  SeeRewards(visit);
  SeePlayGames(visit);
}

void SeeEveryLandscape(const TourOptions& options) {
  constexpr int kLevelsInALandscape = 20;
  constexpr int kLandscapes = 6;
  // With every level passed, the walk can start at the far end of the map and go down to level 1.
  const Visit visit(options, {.levels_passed = G::GameMaxLevel, .coins = 12345}, Settings());
  GoToTheMap();
  visit.See("map/end");

  std::set<int> types_seen;
  for (int level = G::GameMaxLevel; level >= 1; --level) {
    // Passing the level above as the starting point makes every stroke go towards the lower
    // levels.
    ScrollTo(level, level + 1);
    // Picks levels 105, 85, 65, 45, 25 and 5, which the division turns into landscapes 6 down to
    // 1.
    if (level % kLevelsInALandscape == 5 && level < kLandscapes * kLevelsInALandscape) {
      visit.See(fmt::format("map/landscape_{}", level / kLevelsInALandscape + 1));
    }
    const int type = ReadLevelHeader(level).value_or(LevelHeader{}).game_type;
    const std::string button = fmt::format("Map/{}", level);
    // The order of the tests matters: a type is ticked off only if its button can be tapped, so a
    // later level of that type still gets its turn. A header that cannot be read counts as the
    // default type.
    if (robot::CanTap(button) && types_seen.insert(type).second) {
      visit.Peek(button, fmt::format("menu/play_type_{}", type));
      robot::Run(0.3f);
    }
  }
}

void SeeRefusals(const TourOptions& options) {
  const Visit visit(options, {.levels_passed = 6, .hearts = 0, .coins = 500}, Settings());
  GoToTheMap();
  visit.Open("Map/7", "menu/no_hearts");
  // Has to come first, since without hearts the next tap on the level would only bring this panel
  // back.
  TapWhenReady("NoHeartPanel/yes");
  // Replaces the grid before the level is played, so that loading it meets text it cannot use.
  resources().SetText(GridResource(7), "a damaged file");
  TapWhenReady("Map/7");
  visit.Peek("PlayPanel/play", "menu/damaged_level");
}

/// From the map into the tenth level, and back to the rating prompt that follows it.
void SeeATenthLevelPassed(const TourOptions& options) {
  // Starts from settings without ads and borrows nothing but the store page from the full ones.
  Settings rated = WithoutAds();
  rated.store_page = WithEverything().store_page;
  const Visit visit(options, {.levels_passed = 9}, rated);
  GoToTheMap();
  TapWhenReady("Map/10");
  visit.Open("PlayPanel/play", "menu/heart_flying");
  robot::Run(2);
  const std::unique_ptr<Player> player = MakePlayer(Skill::kSkilled, 1);
  // The game is played before the tries are checked, so there are up to five games with four
  // retries between them. After a fifth loss the wait for the win panel's button cannot be met.
  for (int tries = 0; PlayOpenLevel(*player).ending != Ending::kWin && tries < 4; ++tries) {
    TapWhenReady("planlose/retry");
    robot::Run(1);
  }
  TapWhenReady("planwin/next");
  visit.See("menu/rating", 1.5f);
}

}  // namespace

void TourMenus(const TourOptions& options) {
  // Each of these builds its own `Visit`, which ends with the function, so one engine is gone
  // before the next begins.
  SeeNewcomersMap(options);
  SeeRegularsMap(options);
  SeeEveryLandscape(options);
  SeeRefusals(options);
  SeeATenthLevelPassed(options);
}

}  // namespace tavrinel::autoplay
