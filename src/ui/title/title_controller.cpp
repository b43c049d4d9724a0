/*
 * Runs the title scene: starting it keeps the screen awake, loads the audio switches, plays music
 * and may open a promotion window. After that each update checks for escape, which quits, and the
 * remaining methods answer buttons.
 */
#include "ui/title/title_controller.h"

#include "board/state/audio_manager.h"
#include "engine/backend/platform.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/parse_integer.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/settings.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr int kHoursBetweenPromotions = 12;

}  // namespace

void StartGameScripte::Start() {
  platform().SetKeepAwake(true);
  LoadAudioSwitches();
  AudioManager::Instance()->PlayMusic("title_music");

  CrossPromoController* promotion = CrossPromoController::Instance;
  // The same 12 hours go to the check and to the window; without a promotion controller both are
  // skipped.
  if (promotion && promotion->CanShowAds(kHoursBetweenPromotions)) {
    promotion->ShowPromoWindow(kHoursBetweenPromotions);
  }
}

void StartGameScripte::Update() {
  if (input().escape_held()) engine().Quit();
}

void StartGameScripte::StartButton() {
  PlayClick();
  scene().Load("MainMenuScene");
}

void StartGameScripte::OpenMorePanel() {
  PlayClick();
  ShowPanel(panel_more);
}

void StartGameScripte::CloseMorePanel() {
  PlayClick();
  HidePanel(panel_more);
}

void StartGameScripte::OPenMOreURl(const std::string& url) {
  PlayClick();
  // The text holds an index, not an address: "2" opens the third link, while "abc" or an index
  // past the end does no more than click.
  const int index = ParseInteger(url).value_or(-1);
  if (index >= 0 && index < std::ssize(settings().more_game_url)) {
    platform().OpenUrl(settings().more_game_url[index].url);
  }
}

void StartGameScripte::GoogleAddBtnClicked() { PlayClick(); }

}  // namespace tavrinel
