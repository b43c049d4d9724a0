/*
 * Puts the ad manager and the play-games provider on the scene's kept root, then wires the
 * provider's callbacks to achievements, leaderboards and notices; the ads depend on a setting,
 * play games does not.
 */
#include "scenes/services/services.h"

#include "engine/scene/scene.h"
#include "scenes/services/notices.h"
#include "scenes/services/parts.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/play_games/placeholders.h"
#include "services/providers/local_play_games.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

void StartAds() {
  // One set of screens is handed to both ad back ends, so that the two work on the same state.
  const std::shared_ptr<HouseAdScreens> screens = MakeHouseAdScreens();
  scene().kept_root().AddChild("Ads").Add<MobileAdsManager>(
      std::make_unique<HouseMobileAds>(screens), std::make_unique<HouseVideoAds>(screens));
}

void StartPlayGames() {
  Object& home = scene().kept_root().AddChild("PlayGames");
  home.Add<FaceBookButton>();
  home.Add<NativeNotification>();
  auto& notices = home.Add<Notices>();
  auto& games = home.Add<LocalPlayGames>();
  games.player_picture = pictures().Get("ui/services/player");
  // These callbacks refer to components of the object that holds them, so they rely on both
  // staying attached to it.
  games.open_achievements = [&games] { OpenAchievements(games); };
  games.open_leaderboards = [&games] { OpenLeaderboards(games); };
  // The name is read when the sign-in is announced, not here, where it may not be known yet.
  games.announce_sign_in = [&notices, &games] {
    notices.Post({"profile", "Signed in as", games.local_user().name});
  };
  games.announce_unlock = [&notices](const Achievement& achievement) {
    notices.Post({"trophy", "Achievement unlocked", achievement.title});
  };
}

}  // namespace

void StartServices() {
  if (settings().ads.enabled) StartAds();
  StartPlayGames();
}

}  // namespace tavrinel
