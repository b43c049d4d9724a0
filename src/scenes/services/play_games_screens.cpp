/*
 * Shows the achievements and leaderboards held by a LocalPlayGames on tall panels in front of the
 * game. OpenSystemPanel makes the page, its Modal and its closing; the two Open functions then
 * fill the panel with rows. The achievements are laid out once, while the leaderboard page is
 * rebuilt each time a tab is pressed. The tabs keep a reference to the games object, which must
 * therefore outlive the panel.
 */
#include <fmt/core.h>

#include "engine/scene/modal.h"
#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"
#include "scenes/kit/kit.h"
#include "scenes/services/parts.h"
#include "services/providers/local_play_games.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

/// By `Feat`.
constexpr std::array kFeatPictures{"ui/icons/map",      "ui/icons/star",     "ui/icons/trophy",
                                   "bubbles/bubble_12", "bubbles/bubble_11", "ui/icons/swap",
                                   "bubbles/bubble_1",  "bubbles/bubble_13"};

/// A tall panel in front of everything, behind which the game waits.
Object& OpenSystemPanel(std::string name, std::string_view heading) {
  Object& page = kit::AddLayer(scene().kept_root(), std::move(name), kSortSystem);
  // The panel does not exist yet when this is made, so it is looked up by name at the moment of
  // closing. That name must match the one given to AddPanel below.
  const auto close = [&page] {
    PlayClick();
    Dismiss(page, *page.Child("panel"));
  };
  page.Add<Modal>(close);
  const kit::PanelStyle style{.heading = heading,
                              .size = {440, 660},
                              .on_close = close,
                              .dimmed = true,
                              .sort_layer = kSortSystem};
  return kit::AddPanel(page, "panel", style).SetActive(true);
}

void AddAchievementRow(Object& rows, const Achievement& achievement, int steps) {
  // Tests for equality, so steps is expected to be capped at the achievement's own count; a larger
  // number would show as locked.
  const bool unlocked = steps == achievement.steps();
  Object& row = kit::AddCard(rows, achievement.title, {0, 0}, {kListRowWidth, 88}, unlocked);
  kit::AddPicture(row, "medal", unlocked ? "ui/kit/round_orange" : "ui/kit/round_cream", {-142, 1},
                  66);
  // The value of feat is the index, so a new Feat needs its picture at the same position. at()
  // throws if there is none.
  kit::AddPicture(row, "emblem", kFeatPictures.at(static_cast<std::size_t>(achievement.feat)),
                  {-142, 2}, 40);
  AddLabel(row, "title", achievement.title, kit::LeftAligned(kit::OutlinedText(22, 230)),
           {-100, 24});
  AddLabel(row, "task", achievement.Description(), kit::LeftAligned(kit::BodyText(18)), {-100, 1});

  ProgressBar& bar = kit::AddBar(row, "bar", {12, -23}, 228, /*green=*/true);
  // Both numbers are converted before dividing, so 3 of 4 steps gives 0.75 where whole numbers
  // would give 0. An achievement must have at least one step.
  bar.SetValue(static_cast<float>(steps) / static_cast<float>(achievement.steps()));
  AddLabel(row, "progress", fmt::format("{} / {}", steps, achievement.steps()),
           kit::OutlinedText(15), {12, -22});
  kit::AddIcon(row, unlocked ? "tick" : "lock", {153, 0}, unlocked ? 42 : 32);
}

void AddStandingRow(Object& rows, int place, const LocalPlayGames::Standing& standing,
                    Leaderboard board) {
  Object& row = kit::AddCard(rows, fmt::format("place{}", place), {0, 0}, {kListRowWidth, 70},
                             standing.is_player);
  AddLabel(row, "Number", std::to_string(place), place <= 3 ? kit::GoldText(30) : kit::BodyText(26),
           {-156, 1});
  Sprite& portrait = AddPortrait(row, kFriendStandIn, {-106, 1}, 54);
  if (standing.profile.picture) portrait.SetPicture(standing.profile.picture);
  AddLabel(row, "name", standing.profile.name, kit::LeftAligned(kit::OutlinedText(23, 150)),
           {-70, 1});
  kit::AddIcon(row, board == kStarsLeaderboard ? "star" : "map", {102, 1}, 30);
  AddLabel(row, "score", std::to_string(standing.score), kit::OutlinedText(24, 56), {148, 1});
}

/// Fills `page` with the two tabs and the standings of one of them.
void ShowLeaderboard(Object& page, const LocalPlayGames& games, Leaderboard shown) {
  // A pressed tab calls this again for the same page, so the former tabs, list and notice have to
  // go first.
  page.DestroyChildren();
  for (const Leaderboard board : {kLevelsLeaderboard, kStarsLeaderboard}) {
    const bool stars = board == kStarsLeaderboard;
    const kit::ButtonStyle style{.text = stars ? "Stars" : "Levels",
                                 .hue = board == shown ? kit::Hue::kOrange : kit::Hue::kGrey,
                                 .icon = stars ? "star" : "map",
                                 .size = {184, 52}};
    // board is captured by value because the loop variable is gone by the time the tab is pressed;
    // page and games are captured by reference.
    kit::AddTextButton(page, stars ? "stars" : "levels", {stars ? 97 : -97, 246}, style,
                       [&page, &games, board] {
                         PlayClick();
                         ShowLeaderboard(page, games, board);
                       });
  }

  Object& rows = AddScrollingList(page, {0, -45}, 512, 72);
  const std::vector<LocalPlayGames::Standing> standings = games.Standings(shown);
  int place = 0;
  // Places are simply counted in the order that Standings returns, starting from 1. Two equal
  // scores therefore still get different places.
  for (const auto& standing : standings) AddStandingRow(rows, ++place, standing, shown);
  // Every row is added at {0, 0}, so the grid can lay them out only after the last one is in.
  rows.Get<Grid>()->Reposition();
  // A single standing has no one to be compared with, so the notice is added for one row as well
  // as for none.
  if (standings.size() > 1) return;
  kit::AddIllustration(page, "ui/large/trophy", {0, -30});
  AddLabel(page, "alone", "No rivals yet.\nBeat your own best!", kit::BodyText(26), {0, -170});
}

}  // namespace

void OpenAchievements(const LocalPlayGames& games) {
  Object& panel = OpenSystemPanel("Achievements", "Achievements");
  Object& rows = AddScrollingList(panel, {0, -28}, 546, 90);
  int unlocked = 0;
  for (int i = 0; i < kAchievementCount; ++i) {
    // The same index is used for the table, the steps and the unlocked state, so all three must
    // keep the same order.
    AddAchievementRow(rows, kAchievements.at(i), games.Steps(i));
    unlocked += games.IsUnlocked(i) ? 1 : 0;
  }
  rows.Get<Grid>()->Reposition();
  AddLabel(panel, "count", fmt::format("{} of {} unlocked", unlocked, kAchievementCount),
           kit::BodyText(22), {0, 263});
}

void OpenLeaderboards(const LocalPlayGames& games) {
  Object& panel = OpenSystemPanel("Leaderboards", "Leaderboards");
  // The standings get a child of their own, because ShowLeaderboard destroys all children of its
  // page and would otherwise take the panel's heading and closing button with them.
  ShowLeaderboard(panel.AddChild("page"), games, kLevelsLeaderboard);
}

}  // namespace tavrinel
