// The layer once a level is over: retrying, the rewarded video, sharing and leaving.

#include "board/play/bubble_manager.h"
#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/scene.h"
#include "services/ads/mobile_ads_manager.h"
#include "ui/play/main_layer_manager.h"
#include "ui/play/share_sheet.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

// A missing ads manager counts as no video, so callers may use the instance once this is true.
bool RewardedVideoIsReady() {
  return MobileAdsManager::Instance && MobileAdsManager::Instance->IsRewardedVideoReady();
}

}  // namespace

// The surplus time is asked for its effect, not its value: the hearts are read again afterwards,
// as the call may have refilled some.
bool MainLayerManager::HeartTest() {
  GameDataManager& data = *GameDataManager::Instance();
  if (data.getHeartNumber() <= 0) data.getSurplusTime();
  if (data.getHeartNumber() > 0) return true;
  Pause();
  ShowPanel(plan_nolife);
  return false;
}

// The banner goes and the level loads only when a heart is there; otherwise the no-heart panel is
// left open.
void MainLayerManager::Retry() {
  if (!HeartTest()) return;
  bullemanage.referee.DestroyAdsView();
  bullemanage.LoadNextLevel();
}

void MainLayerManager::LeaveForMap() {
  AudioManager::Instance()->stopMusic();
  NoLifeOk();
}

// Serves the no-heart panel directly and `LeaveForMap` after it has stopped the music.
void MainLayerManager::NoLifeOk() {
  PlayClick();
  bullemanage.referee.DestroyAdsView();
  scene().Load("MainMenuScene");
}

void MainLayerManager::gameLoseAgain() {
  CloseAndResume(planlose);
  // `Retry` comes last so that its pause, if no heart is left, overrides the resume begun above.
  AudioManager::Instance()->UnpauseMusic();
  Retry();
}

void MainLayerManager::gameLoseReward() {
  PlayClick();
  bullemanage.referee.DestroyAdsView();
  if (!RewardedVideoIsReady()) return;
  // Set only once a video is ready and before it is shown, since the callbacks pay nothing without
  // it.
  LoseReward = true;
  MobileAdsManager::Instance->ShowVideo(MobileAdsManager::RewardedVideoPlacement, *this);
}

void MainLayerManager::OnVideoAdsShowFailure(const std::string& placementId, int error,
                                             const std::string& message) {
  LogInfo("The video {} failed to show: {} {}", placementId, error, message);
  // A video that fails to show still pays, unlike one that is broken off.
  EndVideo(placementId, true);
}

void MainLayerManager::OnVideoAdsShowComplete(const std::string& placementId,
                                              VideoCompletion state) {
  const bool completed = state == VideoCompletion::kCompleted;
  LogInfo("The video {} {}", placementId, completed ? "was watched" : "was not watched to its end");
  EndVideo(placementId, completed);
}

// Asks for a new video in either case. The exchange clears the flag as it pays, so a second
// callback for the same video does not restart the level again.
void MainLayerManager::EndVideo(const std::string& placementId, bool pays) {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->ReloadVideoAds(placementId);
  if (pays && std::exchange(LoseReward, false)) LoseRewardAgain();
}

// Loads the level without `HeartTest`, so the reward works even at zero hearts.
void MainLayerManager::LoseRewardAgain() {
  ResumeSoon();
  HidePanel(planlose);
  HidePanel(planBG);
  AudioManager::Instance()->UnpauseMusic();
  bullemanage.LoadNextLevel();
  bullemanage.queue.AdsReward = true;
}

void MainLayerManager::gamenext() {
  // Must be set before the scene changes, because the map reads it to open the next level. `Start`
  // clears it on the next visit here.
  Commondata::isNext = true;
  gameback();
}

void MainLayerManager::gameback() {
  pictures().UnloadUnused();
  LeaveForMap();
}

// Replays without testing for a heart, and adds one after loading.
void MainLayerManager::gameDealyNext() {
  CloseAndResume(planwin);
  Commondata::UI_win_isvisble = false;
  bullemanage.LoadNextLevel();
  AudioManager::Instance()->UnpauseMusic();
  GameDataManager::Instance()->AddHeartNumber(1);
}

void MainLayerManager::ShareButton() {
  PlayClick();
  share_sheet->Open(
      "Share via...", "Tavrinel",
      fmt::format("I got {} points in level {},can you beat it.",
                  static_cast<int>(Commondata::current_Fraction), Commondata::level_number));
}

void MainLayerManager::OpenFBLayer() { ShowPanel(faceBookPanel); }

void MainLayerManager::CloseFBLayer() { HidePanel(faceBookPanel); }

void MainLayerManager::Close_panel(Object& panel) {
  PlayClick();
  HidePanel(&panel);
}

// Readiness is sampled once per showing; a video that loads later does not bring the button up
// until the object is enabled again.
void FreeBoostStart::OnEnable() { rewardButton->SetActive(RewardedVideoIsReady()); }

}  // namespace tavrinel
