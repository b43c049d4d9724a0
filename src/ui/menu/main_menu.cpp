/*
 * Runs the menu around the map: its panels, audio switches, banner, heart purchase, rating prompt
 * and rewarded videos. Opening and closing panels goes through two shared flags in Commondata,
 * which other map code reads and sets too. Coins for a video are first stored as a debt and paid
 * later, either when the notice closes or in Awake on the next visit. The rating prompt and the
 * marker's walk share further flags, so that the play panel waits for the prompt.
 */
#include "ui/menu/main_menu.h"

#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "board/state/stored_keys.h"
#include "engine/backend/platform.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/play_games/play_games.h"
#include "services/settings.h"
#include "ui/map/map_hub.h"
#include "ui/menu/lucky_wheel.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr const char* kMusic = "uibgclip";
constexpr int kLevelsBetweenRatingPrompts = 10;
constexpr float kSecondLookForVideo = 2;
constexpr float kNoticeTime = 1.5f;

/// Stops or frees both the map and its level buttons.
void CoverMap(bool covered) {
  Commondata::menulayer_iscanplay = !covered;
  Commondata::UI_panel_show = covered;
}

void ShowBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance)
    ads->ShowBannerAds(ScreenAnchor::kLowerCenter);
}

bool VideoIsReady() {
  return MobileAdsManager::Instance && MobileAdsManager::Instance->IsRewardedVideoReady();
}

void ReloadVideo(const std::string& placement) {
  if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->ReloadVideoAds(placement);
}

void PayOwedVideos() {
  // At most 1000 videos are paid at once, whatever number is stored; zero or less pays nothing.
  const int videos = std::min(prefs().GetInt(keys::kOwedVideos), 1000);
  if (videos <= 0) return;
  // The debt is cleared before the coins are added, so a second call finds nothing to pay.
  prefs().SetInt(keys::kOwedVideos, 0);
  GameDataManager::Instance()->AddCoinNumber(videos * MainMenu::kVideoCoins);
}

}  // namespace

void MainMenu::Awake() {
  // The last visit may have ended with a panel open, in mid-spin, or right after a video.
  CoverMap(false);
  LuckySpin::SettleOwedSpin();
  PayOwedVideos();
}

void MainMenu::Start() {
  ShowBanner();
  AndroidImage->SetActive(VideoIsReady());
  // A video may become ready only after the map has opened, hence the second look. It can turn the
  // button on but not off.
  Invoke(kSecondLookForVideo, [this] { ShowAdsButton(); });

  // The switches must be loaded before the music starts and the two marks are drawn, since those
  // depend on them.
  LoadAudioSwitches();
  AudioManager::Instance()->PlayMusic(kMusic);
  updataMusic();
  updataSound();

  // Sets the flag and returns its old value: a visit that finds it false skips the prompt, and the
  // next one may offer it.
  const bool visited_before = std::exchange(Commondata::rate_is_first_loading, true);
  if (visited_before) OfferRating();
}

void MainMenu::Update() {
  if (input().escape_held() && Commondata::menulayer_iscanplay) BackToGameStartScene();
}

void MainMenu::OnApplicationPause(bool /*paused*/) {
  // Each call flips the state and the argument is not read, so calls have to alternate between
  // pausing and resuming.
  isPause = !isPause;
  if (isPause) {
    DestroyAdsView();
  } else {
    ShowBanner();
  }
}

// Code that looks for the hub after the menu has gone finds null instead of a stale pointer.
void MainMenu::OnDestroy() { MapBubbtonTextureChange::Instance = nullptr; }

void MainMenu::ButtonSet() {
  PlayClick();
  // Closing is tested first and needs no free map, because opening has itself set the flags that
  // the second branch checks.
  if (isButtonSetopen) {
    SetButtonAni->Play("ButtonSetBackAni");
    HidePanel(SetBG);
  } else if (Commondata::menulayer_iscanplay && !Commondata::UI_panel_show) {
    SetButtonAni->Play("ButtonSetAni");
    ShowPanel(SetBG);
  } else {
    // Another panel is open: leaving here keeps isButtonSetopen and the flags as they are.
    return;
  }
  isButtonSetopen = !isButtonSetopen;
  CoverMap(isButtonSetopen);
}

void MainMenu::ToggleMusic() {
  PlayClick();
  // Flipped before the music is started and the mark redrawn, as both go by the new setting.
  FlipMusicSwitch();
  // With the switch off, this only stops the music.
  AudioManager::Instance()->PlayMusic(kMusic);
  updataMusic();
}

void MainMenu::ToggleSound() {
  PlayClick();
  FlipSoundSwitch();
  updataSound();
}

// The mark stands for "off", and any value but 1 counts as off.
void MainMenu::updataMusic() { CloseMusic->SetActive(Commondata::game_music != 1); }

void MainMenu::updataSound() { CloseSound->SetActive(Commondata::game_sound != 1); }

void MainMenu::PutAway(Object* panel) {
  HidePanel(panel);
  HidePanel(planbg);
  CoverMap(false);
}

void MainMenu::Close_panel(Object& panel) {
  PlayClick();
  PutAway(&panel);
}

void MainMenu::buyHeart(Object& panel) {
  GameDataManager& data = *GameDataManager::Instance();
  // Sells a full set, and only to a player with no hearts left; with one heart or too few coins
  // nothing is taken. The panel closes either way.
  if (data.getCoinCountNumber() >= G::price_heart && data.getHeartNumber() == 0) {
    data.AddHeartNumber(GameDataManager::kMaxHearts);
    data.AddCoinNumber(-G::price_heart);
  }
  Close_panel(panel);
}

void MainMenu::OfferRating() {
  GameDataManager& data = *GameDataManager::Instance();
  const int passed = data.getLevelNumber();
  // Zero is excluded by itself because 0 % 10 is 0 too. After 20 passed levels the prompt shows
  // once, since SetRateLevel stores 20 below, and it can next show at 30. The flag stays set while
  // the prompt is open, which makes Dogpath::OfferNextLevel hold its panel back.
  Commondata::rate_is_loading = !settings().store_page.empty() && passed > 0 &&
                                passed % kLevelsBetweenRatingPrompts == 0 &&
                                prefs().GetInt(keys::kRated) == 0 && Commondata::game_win_or_lose &&
                                data.GetRateLevel() != passed;
  if (!Commondata::rate_is_loading) return;
  ShowPanel(RatePanel);
  PlayDialogSound();
  CoverMap(true);
  data.SetRateLevel(passed);
}

void MainMenu::Rate_me() {
  // A store page that did not open was not rated: the prompt comes back at its next level. The
  // desktop may say so only a moment after.
  const auto not_rated = [] { prefs().SetInt(keys::kRated, 0); };
  // Counted as rated as soon as the opening is reported to have worked; not_rated can withdraw
  // that later. It captures nothing of the menu, so it may run after the menu has gone.
  if (platform().OpenUrl(settings().store_page, not_rated)) prefs().SetInt(keys::kRated, 1);
  Commondata::rate_is_loading = false;
  Commondata::UI_panel_show = false;
}

void MainMenu::Close_rete_panel(Object& panel) {
  PlayClick();
  // Has to come before the play panel is shown, as it clears UI_panel_show, which that panel sets
  // again.
  CoverMap(false);
  // Not a test of `rate_is_loading`: the rate button has cleared that by now.
  if (Commondata::isNext && std::exchange(Commondata::rate_can_loading, false)) {
    // This is the offer held back during the prompt. The exchange has cleared its flag, so it
    // opens once.
    ShowPanel(planbg);
    ShowPanel(planplay);
    Commondata::UI_panel_show = true;
  }
  Commondata::rate_is_loading = false;
  HidePanel(&panel);
}

void MainMenu::Show_RateQuessa() {
  if (Commondata::UI_panel_show) return;
  PlayClick();
  CoverMap(true);
  ShowPanel(planbg);
  ShowPanel(RateQuessaPanel);
}

void MainMenu::Close_RateQuessa() { Close_panel(*RateQuessaPanel); }

void MainMenu::ExitLikeQuessa() {
  platform().OpenUrl(settings().recommended_app.url);
  PutAway(RateQuessaPanel);
}

void MainMenu::ShowPanelLucky() {
  PlayClick();
  Panel_Lucky->Get<PanelLucky>()->luckyPanelShow();
  Commondata::UI_panel_show = true;
}

void MainMenu::showTaskPanel() {
  PlayClick();
  // The exchange tests and claims the flag in one step: if a panel is already open, the flag stays
  // set and the task panel stays shut.
  if (!std::exchange(Commondata::UI_panel_show, true)) ShowPanel(TaskPanel);
}

void MainMenu::hideTaskPanel() {
  PlayClick();
  Commondata::UI_panel_show = false;
  HidePanel(TaskPanel);
}

void MainMenu::FbInviteFriends() {
  if (Commondata::UI_panel_show) return;
  PlayClick();
  if (PlayGames::SignedIn()) openGoogleFriendPanel();
}

void MainMenu::openGoogleFriendPanel() { ShowPanel(GoogleFriendPanel); }

void MainMenu::closeGoogleFriendPanel() { HidePanel(GoogleFriendPanel); }

void MainMenu::openFaceBookPanel() {
  Commondata::UI_panel_show = true;
  ShowPanel(planbg);
  ShowPanel(FaceBookPanel);
}

void MainMenu::closeFaceBookPanel() { Close_panel(*FaceBookPanel); }

void MainMenu::BackToGameStartScene() {
  CoverMap(false);
  DestroyAdsView();
  scene().Load("MainStartScene");
}

void MainMenu::DestroyAdsView() {
  // Only hides the banner, so ShowBanner can bring it back on resuming.
  if (MobileAdsManager* ads = MobileAdsManager::Instance) ads->HideBannerAds();
}

void MainMenu::ShowAdsButton() {
  if (VideoIsReady()) AndroidImage->SetActive(true);
}

void MainMenu::GetRewardConsider() { ShowPanel(rewardCoinConsider); }

void MainMenu::GetRewardCoin() {
  // Asked again at the press, since the video may have gone since the button appeared. It also
  // ensures that Instance is not null below.
  if (!VideoIsReady()) return;
  HidePanel(rewardCoinConsider);
  // The outcome comes back to this object through OnVideoAdsShowFailure or OnVideoAdsShowComplete.
  MobileAdsManager::Instance->ShowVideo(MobileAdsManager::RewardedVideoPlacement, *this);
}

void MainMenu::RewardCoin() {
  // Stored before the notice appears, so leaving the map during its 1.5 seconds loses nothing. If
  // two videos are owed when the first notice closes, it pays both and the second finds zero.
  prefs().SetInt(keys::kOwedVideos, prefs().GetInt(keys::kOwedVideos) + 1);
  ShowPanel(rewardCoinPanel);
  Invoke(kNoticeTime, [this] { HideRewardCoinPanel(); });
}

void MainMenu::HideRewardCoinPanel() {
  PayOwedVideos();
  HidePanel(rewardCoinPanel);
}

void MainMenu::OnVideoAdsShowFailure(const std::string& placementId, int error,
                                     const std::string& message) {
  LogWarning("The video could not be shown: {} {}", error, message);
  ReloadVideo(placementId);
  // A video that could not be shown earns the same reward as a watched one.
  RewardCoin();
}

void MainMenu::OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) {
  // The next video is requested whether this one was finished or left early; only a finished one
  // is rewarded.
  ReloadVideo(placementId);
  const bool watched = state == VideoCompletion::kCompleted;
  LogInfo("The video was {}", watched ? "watched to its end" : "left early");
  if (watched) RewardCoin();
}

}  // namespace tavrinel
