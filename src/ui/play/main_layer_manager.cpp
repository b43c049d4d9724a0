// The layer's pause: the drawer, the exit prompt and the escape key.

#include "ui/play/main_layer_manager.h"

#include "board/decor/launcher_character.h"
#include "board/play/bubble_manager.h"
#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/sort_layers.h"
#include "engine/backend/platform.h"
#include "engine/core/clock.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/settings.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

// Seconds between closing a panel and the end of the pause.
constexpr float kResumeDelay = 0.3f;
constexpr int kFirstLevelWithBoosters = 5;

// State 1 picks the first picture (on) and state 0 the second (off); other states leave the icon
// alone.
void ShowSwitch(Sprite& icon, int state, const std::array<std::string_view, 2>& pictures) {
  if (state == 0 || state == 1) icon.SetPicture(pictures[1 - state]);
}

}  // namespace

void MainLayerManager::Start() {
  Commondata::isNext = false;
  updataMusic();
  updataSound();
  StartRoutine(WaitForTime(2));
}

void MainLayerManager::Update() {
  // The frames add up only while a resume is pending. At the delay both fields are cleared before
  // play goes on, so the next pause starts from zero.
  if (bgein_time) time_add += kFrameTime;
  if (time_add >= kResumeDelay) {
    time_add = 0;
    bgein_time = false;
    Commondata::game_is_pause = false;
  }

  // The key is polled as held, so the pause set below also keeps the prompt from opening again in
  // each following frame.
  if (!input().escape_held() || Commondata::game_is_pause || Commondata::game_is_end) return;
  // A level that is over may be unpaused, but its own panel is the way out of it.
  if (bullemanage.isGuide || bullemanage.isFingerTouch || bullemanage.iswinorlose) return;
  Pause();
  bullemanage.links.sprite_animation->Shoot_Sleep();
  ShowExitPrompt();
}

// Holds the swap and booster buttons back for the first seconds of the scene.
Routine MainLayerManager::WaitForTime(float seconds) {
  co_await Seconds(seconds);
  buttons_due_ = true;
  ShowPlayButtons();
}

// Also called by `Reset`, which may come before the delay is over; `buttons_due_` then keeps the
// two buttons hidden until the routine shows them.
void MainLayerManager::ShowPlayButtons() {
  Exchange->SetActive(buttons_due_ && Commondata::level_number >= 1);
  Panel_Props->SetActive(buttons_due_ && Commondata::level_number >= kFirstLevelWithBoosters);
  ButtonPause->SetActive(true);
}

void MainLayerManager::Reset() {
  LoseReward = false;
  ShowPlayButtons();
}

void MainLayerManager::WinCall() {
  for (Object* button : {Panel_Props, Exchange, ButtonPause}) HidePanel(button);
}

// Drops a pending resume as well. Without that, a countdown begun by a panel just closed would end
// this new pause after 0.3 s.
void MainLayerManager::Pause() {
  bgein_time = false;
  time_add = 0;
  Commondata::game_is_pause = true;
}

void MainLayerManager::CloseAndResume(Object* panel) {
  ResumeSoon();
  HidePanel(panel);
  HidePanel(planBG);
  PlayClick();
}

void MainLayerManager::gamepause() {
  if (bullemanage.iswinorlose || bullemanage.isGuide || !bullemanage.IsCanPause) return;
  // Tested before the pause flag, because an open drawer implies a paused game and the button must
  // still close it. This way out resumes at once, without the delay.
  if (drawer_open_) {
    CloseDrawer();
    HidePanel(planBG);
    PlayClick();
    AudioManager::Instance()->UnpauseMusic();
    Commondata::game_is_pause = false;
    return;
  }
  if (Commondata::game_is_pause) return;

  MobileAdsManager* ads = MobileAdsManager::Instance;
  // With no ad to show, or after one has been shown, the drawer opens directly.
  if (!ads || !ads->IsInterstitialReady() || Commondata::isAdsShowed) {
    gamePauseCall();
    return;
  }
  Pause();  // or the level could end in the frame that the news of the closing takes
  // The drawer opens from this callback, so it must be registered before the ad is shown.
  ads->InterstitialClosed.Add(*this, [this] { gamePauseCall(); });
  ads->ShowInterstitial();
  Commondata::isAdsShowed = true;
}

void MainLayerManager::gamePauseCall() {
  drawer_open_ = true;
  SetButtonAni->Play("ButtonPlaySet");
  ShowPanel(planBG);
  ButtonPause->SetSortLayer(kSortPanels);
  Lumbra_recom->SetActive(!settings().recommended_app.url.empty());
  Pause();
  PlayClick();
  AudioManager::Instance()->PauseMusic();
  bullemanage.links.sprite_animation->Shoot_Sleep();
}

void MainLayerManager::CloseDrawer() {
  drawer_open_ = false;
  SetButtonAni->Play("ButtonPlayBack");
  ButtonPause->SetSortLayer(std::nullopt);
  Lumbra_recom->SetActive(false);
}

// Play resumes after the delay, but the music at once.
void MainLayerManager::gamesetcontinue() {
  CloseDrawer();
  CloseAndResume(nullptr);
  AudioManager::Instance()->UnpauseMusic();
}

void MainLayerManager::gamePausereset() {
  gamesetcontinue();
  bullemanage.LoadNextLevel();
}

// The resume has to come first: if `Retry` finds no heart, its own `Pause` cancels the countdown
// and the game stays stopped behind the notice.
void MainLayerManager::gamePauseAgain() {
  gamesetcontinue();
  Retry();
}

// Repeats the steps of `gamesetcontinue` except for the music, which may be unpaused only once the
// flipped switch is known to be on.
void MainLayerManager::ToggleMusic() {
  CloseDrawer();
  CloseAndResume(nullptr);
  FlipMusicSwitch();
  if (Commondata::game_music == 0) {
    AudioManager::Instance()->stopMusic();
  } else {
    AudioManager::Instance()->UnpauseMusic();
    bullemanage.playBgAndMusic();
    // A game type without music of its own plays on with the map's.
    if (!AudioManager::Instance()->activeMusic()) AudioManager::Instance()->PlayMusic("uibgclip");
  }
  updataMusic();
}

void MainLayerManager::ToggleSound() {
  gamesetcontinue();
  FlipSoundSwitch();
  updataSound();
}

void MainLayerManager::updataMusic() {
  ShowSwitch(*imageMusic, Commondata::game_music, music_image);
}

void MainLayerManager::updataSound() {
  ShowSwitch(*imageSound, Commondata::game_sound, sound_image);
}

void MainLayerManager::LumbraRecom() { platform().OpenUrl(settings().recommended_app.url); }

// Reached from the drawer, whose pause stays in force: closing the drawer alone does not resume.
// The music is paused again in any case.
void MainLayerManager::gameexit() {
  PlayClick();
  AudioManager::Instance()->PauseMusic();
  CloseDrawer();
  ShowExitPrompt();
  ShowPanel(planBG);
}

// `heart_taken` chooses between the two wordings, so exactly one of them is active.
void MainLayerManager::ShowExitPrompt() {
  // At no hearts the first shot takes none, so leaving then costs none.
  quit_prompt->SetActive(bullemanage.heart_taken);
  quit_prompt2->SetActive(!bullemanage.heart_taken);
  ShowPanel(planquit);
}

void MainLayerManager::gameexitcontinue() {
  CloseAndResume(planquit);
  AudioManager::Instance()->UnpauseMusic();
}

}  // namespace tavrinel
