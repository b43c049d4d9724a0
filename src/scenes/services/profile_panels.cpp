/*
 * Builds the player's profile panel and the friends panel, and ties their widgets to the
 * GoogleLogin and GoogleFriendsList components that work with them. The components hold references
 * to the widgets, and the profile panel's buttons call back into the login. Friend rows are not
 * built along with their panel: BuildFriendRow is registered as a template under the name that the
 * list keeps in friendPre.
 */
#include "board/state/object_names.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/services/parts.h"
#include "scenes/services/services.h"
#include "services/play_games/google_friends_list.h"
#include "services/play_games/google_login.h"
#include "services/play_games/play_games.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

/// Puts the player's name and picture on the signed-in panel each time it opens.
class PlayerCard : public Component {
 public:
  PlayerCard(Sprite& portrait, Label& name) : portrait_(portrait), name_(name) {}

 private:
  void OnEnable() override {
    const PlayGames* games = PlayGames::SignedIn();
    // With no one signed in, the panel keeps the name and picture it already has.
    if (!games) return;
    const UserProfile player = games->local_user();
    name_->SetText(player.name);
    if (player.picture) portrait_->SetPicture(player.picture);
  }

  Ref<Sprite> portrait_;
  Ref<Label> name_;
};

void BuildFriendRow(Object& row) {
  kit::AddCard(row, "card", {0, 0}, {kListRowWidth, 70});
  AddLabel(row, std::string(names::kRowPlace), "", kit::BodyText(26), {-156, 1});
  AddPortrait(row, kFriendStandIn, {-106, 1}, 54);
  AddLabel(row, std::string(names::kRowName), "", kit::LeftAligned(kit::OutlinedText(25, 236)),
           {-68, 1});
}

void AddSignedInPanel(Object& root, GoogleLogin& login) {
  Object& panel = kit::AddPanel(root, "GameCenterPanel",
                                {.heading = "Your Profile",
                                 .size = {390, 450},
                                 .on_close =
                                     [&login] {
                                       login.closeGooglePanel();
                                       EaseOutHidden(*login.GameCenterPanel);
                                     },
                                 .dimmed = true});
  kit::AddRays(panel, {0, 92}, 200);
  Sprite& portrait = AddPortrait(panel, kFriendStandIn, {0, 92}, 124);
  // The card sits on the panel itself, because its OnEnable has to run whenever the panel is
  // shown.
  panel.Add<PlayerCard>(portrait, AddLabel(panel, "name", "", kit::GoldText(34, 310), {0, 2}));

  kit::AddTextButton(panel, "achievements", {0, -70},
                     {.text = "Achievements", .icon = "trophy", .size = {296, 64}}, [&login] {
                       PlayClick();
                       login.ShowAchievements();
                     });
  kit::AddTextButton(
      panel, "leaderboards", {0, -148},
      {.text = "Leaderboards", .hue = kit::Hue::kBlue, .icon = "leaderboard", .size = {296, 64}},
      [&login] {
        PlayClick();
        login.ShowLeaderBoards();
      });
  // The closing handler above reads this reference when it is pressed, so it is enough to set it
  // once the panel is complete.
  login.GameCenterPanel = panel;
}

}  // namespace

GoogleLogin& AddSignIn(Object& root) {
  // The login gets an object of its own beside the panel, so hiding the panel does not disable it.
  auto& login = root.AddChild("GoogleLogin").Add<GoogleLogin>();
  AddSignedInPanel(root, login);
  return login;
}

Object& AddFriendsPanel(Object& root, std::function<void()> on_close) {
  Object& panel = kit::AddPanel(
      root, "GoogleFriendPanel",
      {.heading = "Friends", .size = {440, 560}, .on_close = std::move(on_close), .dimmed = true});
  auto& list = panel.Add<GoogleFriendsList>();
  kit::AddIcon(panel, "friends", {-22, 208}, 36);
  list.friendNumber =
      AddLabel(panel, "friendNumber", "0", kit::LeftAligned(kit::OutlinedText(28)), {6, 208});
  list.friendPre = "Services/FriendRow";
  // Registers the row under the very name stored in the list, so the two cannot drift apart. It
  // must be registered before the list makes its first row.
  scene().RegisterTemplate(list.friendPre, BuildFriendRow);
  list.GridSet = AddScrollingList(panel, {0, -33}, 436, 72);
  // AddScrollingList returns the parent of the rows, which carries the Grid. The list gets both,
  // one to hold the rows and the other to lay them out.
  list.GridSet2 = list.GridSet->Get<Grid>();

  Object& notice = panel.AddChild("empty");
  kit::AddIllustration(notice, "ui/large/friends", {0, 30});
  AddLabel(notice, "heading", "No friends here yet", kit::OutlinedText(30), {0, -100});
  AddLabel(notice, "text", "Share a score after a win and see who can beat it!",
           kit::BodyText(23, 300), {0, -158});
  // The notice lies over the list's area, so the list is handed it to show only while there are no
  // rows.
  list.empty_notice = notice;
  return panel;
}

}  // namespace tavrinel
