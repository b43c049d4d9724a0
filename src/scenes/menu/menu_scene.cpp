/*
 * Assembles the menu scene on one layer that carries both MainMenu and the map's hub. Each helper
 * adds its widgets under that layer and stores links to them in the menu, while button callbacks
 * hold references back to it, so the menu has to live as long as its buttons. BuildMenuScene fixes
 * the order: the map comes first because it yields the marker, and the shared dimmer is made
 * before the panels that read it.
 */
#include "scenes/menu/menu_scene.h"

#include "scenes/kit/kit.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/play/play_scene.h"
#include "scenes/services/services.h"
#include "services/play_games/google_login.h"
#include "services/settings.h"
#include "ui/map/marker.h"
#include "ui/menu/tasks.h"
#include "ui/menu/top_bar.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

using namespace kit;

/// The round buttons stand in two columns at the sides of the screen, clear of the road.
constexpr float kColumnInset = 38;
// Buttons are 66 across, so a step of 76 leaves 10 between them, part of which the caption below
// each button uses.
constexpr float kColumnStep = 76;
// A button reaches 33 below its centre, so an origin 46 above the banner's height leaves 13 clear.
constexpr float kColumnFoot = kBannerHeight + 46;

void AddTopBar(MainMenu& menu) {
  Object& bar = AddAnchored(menu.object(), "TopBar", Anchor::kTop, {0, -34});
  AddPlank(bar, "plank", {0, 12}, {520, 100}).Add<PressArea>(Vec2{520, 100});
  AddIconButton(
      bar, "back", {-204, 0}, "home", Hue::kOrange, [&menu] { menu.BackToGameStartScene(); }, 56);

  auto& numbers = bar.Add<mainmenuTopNUmber>();
  // The flying heart of the play panel starts from this icon: -60 for the pill and -62 for the
  // heart make the -122 written in AddPlayButton, and the bar's -34 appears there too. Move them
  // together.
  Object& hearts = AddPill(bar, "hearts", {-60, 0}, 150);
  AddIcon(hearts, "heart", {-62, 0}, 58);
  numbers.heartCountText = AddLabel(hearts, "count", "", OutlinedText(27), {-62, 2});
  numbers.heartFillTimeText = AddLabel(hearts, "countdown", "00:00", BodyText(26), {18, 1});

  Object& coins = AddPill(bar, "coins", {138, 0}, 160);
  AddIcon(coins, "coin", {-68, 0}, 54);
  numbers.coinCountText = AddLabel(coins, "count", "", BodyText(26, 106), {15, 1});
}

Object& AddSideButton(Object& column, const char* name, Vec2 position, const char* icon,
                      const char* caption, Action on_click) {
  Object& button =
      AddIconButton(column, name, position, icon, Hue::kCream, std::move(on_click), 66);
  AddLabel(button, "caption", caption, OutlinedText(16, 68), {0, -29});
  return button;
}

TaskNumber& AddRewardButtons(MainMenu& menu) {
  Object& column =
      AddAnchored(menu.object(), "Rewards", Anchor::kBottomRight, {-kColumnInset, kColumnFoot});
  Object& tasks =
      AddSideButton(column, "tasks", {0, 0}, "tasks", "Tasks", [&menu] { menu.showTaskPanel(); });
  auto& badge = tasks.Add<TaskNumber>();
  badge.LabelEdit = AddBadge(tasks, "badge", {21, 23});
  badge.LabelEdit->object().Add<IdleMotion>(Idle{.period = 1, .swell = 0.08f});

  AddSideButton(column, "wheel", {0, kColumnStep}, "wheel", "Spin",
                [&menu] { menu.ShowPanelLucky(); });
  menu.AndroidImage =
      AddSideButton(column, "video", {0, 2 * kColumnStep}, "video", "Coins", [&menu] {
        PlayClick();
        menu.GetRewardConsider();
      });
  return badge;
}

void AddSocialButtons(MainMenu& menu) {
  Object& left = AddAnchored(menu.object(), "Social", Anchor::kTopLeft, {kColumnInset, -116});
  GoogleLogin& login = AddSignIn(menu.object());
  // The callback keeps a reference to the GoogleLogin that AddSignIn put under the menu, so that
  // component must not be removed while this button exists.
  AddSideButton(left, "sign_in", {0, 0}, "profile", "Profile", [&login] { login.buttonClicked(); });
  menu.GoogleFriendPanel = AddFriendsPanel(menu.object(), [&menu] {
    PlayClick();
    menu.closeGoogleFriendPanel();
  });
  AddSideButton(left, "friends", {0, -kColumnStep}, "friends", "Friends",
                [&menu] { menu.FbInviteFriends(); });

  // Everything below this line belongs to the offer. Buttons that should appear without a
  // recommended app have to be added above it.
  if (settings().recommended_app.url.empty()) return;
  Object& right = AddAnchored(menu.object(), "Offers", Anchor::kTopRight, {-kColumnInset, -116});
  AddSideButton(right, "recommendation", {0, 0}, "gift", "New!",
                [&menu] { menu.Show_RateQuessa(); });
}

/// The gear, and the tray of switches that rises from behind it.
void AddSettingsDrawer(MainMenu& menu) {
  const auto toggle = [&menu] { menu.ButtonSet(); };
  // The dimmer sorts one step above the menu and the drawer one step above the dimmer, so the open
  // tray stays in reach while the rest is covered. Releasing a press on the dimmer runs the same
  // toggle as the gear.
  menu.SetBG = AddDimmer(menu.object(), "drawer dimmer", kSortHud + 1);
  menu.SetBG->Get<PressArea>()->on_release = toggle;

  Object& drawer =
      AddAnchored(menu.object(), "Drawer", Anchor::kBottomLeft, {kColumnInset + 2, kColumnFoot});
  drawer.SetSortLayer(kSortHud + 2);
  Object& tray = drawer.AddChild("tray").SetActive(false);
  AddPlank(tray, "plank", {0, 112}, {76, 300}).Add<PressArea>(Vec2{76, 300});
  Object& sound = AddIconButton(
      tray, "sound", {0, 74}, "sound", Hue::kGreen, [&menu] { menu.ToggleSound(); }, 60);
  Object& music = AddIconButton(
      tray, "music", {0, 144}, "music", Hue::kGreen, [&menu] { menu.ToggleMusic(); }, 60);
  menu.CloseSound = AddIcon(sound, "off", {0, 0}, 48);
  menu.CloseMusic = AddIcon(music, "off", {0, 0}, 48);
  AddIconButton(
      tray, "social", {0, 214}, "share", Hue::kOrange,
      [&menu] {
        if (IsPanelOpen(menu.SetBG)) menu.ButtonSet();  // not while it folds away
        menu.openFaceBookPanel();
      },
      60);
  AddIconButton(drawer, "settings", {0, 0}, "gear", Hue::kBlue, toggle, 66);

  constexpr Vec2 kFolded{0.8f, 0.1f};
  // Each clip starts in the pose where the other ends, so the two can alternate without a jump.
  // The closing clip hides the tray at 0.15, just as its squash ends, and the gear finishes
  // turning at 0.16. The tracks find their targets by child name, so "tray" and "settings/icon"
  // must stay as they are.
  menu.SetButtonAni =
      drawer.Add<Animation>()
          .AddClip("ButtonSetAni",
                   Clip(0.3f)
                       .Show("tray", {{0, true}})
                       .Squash("tray", {{0, kFolded}, {0.3f, {1, 1}, Ease::kOutBack}})
                       .Turn("settings/icon", {{0, 0}, {0.3f, -90}}))
          .AddClip("ButtonSetBackAni",
                   Clip(0.16f)
                       .Show("tray", {{0, true}, {0.15f, false}})
                       .Squash("tray", {{0, {1, 1}}, {0.15f, kFolded, Ease::kInQuad}})
                       .Turn("settings/icon", {{0, -90}, {0.16f, 0}}));
}

}  // namespace

void BuildMenuScene(Object& root) {
  Object& layer = AddLayer(root, "Menu", kSortHud);
  auto& menu = layer.Add<MainMenu>();
  auto& hub = layer.Add<MapBubbtonTextureChange>();
  Dogpath& marker = AddLevelMap(menu, hub);

  AddTopBar(menu);
  AddSocialButtons(menu);
  AddSettingsDrawer(menu);
  // The capture's initialiser runs once, here, so this line is also what builds the reward
  // buttons. Later calls only refresh the badge, and copies of the callback share that same badge.
  const auto recount = [&badge = AddRewardButtons(menu)] { badge.SetTaskNumber(); };
  marker.on_booked = recount;

  // AddPlayPanel copies menu.planbg into its own link, so the dimmer has to exist before that
  // call.
  menu.planbg = hub.planbg = AddDimmer(layer, "dimmer");
  AddPlayPanel(menu, hub);
  AddTaskPanel(menu, recount);
  AddLuckyWheel(menu);
  AddPrompts(menu, hub);
  AddDailyReward(menu);
  PreloadPlayPictures();
}

void RegisterMenuTemplates() {
  // Map sections and the play panel's goal refer to templates by name, so both groups must be
  // registered before anything is made from them.
  RegisterMapTemplates();
  RegisterGoalTemplates();
}

}  // namespace tavrinel
