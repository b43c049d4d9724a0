/*
 * Sends each button one of two ways: a signed-in player gets the panel or the provider's screen,
 * anyone else gets a sign-in. A sign-in does not go on to open what was asked for, so the player
 * has to press again afterwards.
 */
#include "services/play_games/google_login.h"

#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "engine/core/log.h"
#include "services/play_games/play_games.h"

namespace tavrinel {

void GoogleLogin::buttonClicked() {
  AudioManager::Instance()->PlaySound("btn_click");
  // The sound has played by now, so a press ignored here is still heard.
  if (Commondata::UI_panel_show) return;
  if (PlayGames::SignedIn()) {
    GameCenterPanel->SetActive(true);
  } else {
    Authenticate();
  }
}

void GoogleLogin::closeGooglePanel() {
  AudioManager::Instance()->PlaySound("btn_click");
  GameCenterPanel->SetActive(false);
}

void GoogleLogin::ShowAchievements() {
  if (PlayGames* games = PlayGames::SignedIn()) {
    games->ShowAchievementsUI();
  } else {
    Authenticate();
  }
}

void GoogleLogin::ShowLeaderBoards() {
  if (PlayGames* games = PlayGames::SignedIn()) {
    games->ShowLeaderboardUI();
  } else {
    Authenticate();
  }
}

void GoogleLogin::Authenticate() {
  if (PlayGames::SignedIn()) {
    LogWarning("Ignoring repeated call to Authenticate().");
    return;
  }
  // Captures nothing, so it may be called after this component is gone.
  const auto report = [](bool success) {
    if (!success) {
      LogWarning("The sign-in failed");
      return;
    }
    LogInfo("Login successful!");
    LogInfo("PlayerID == {}", PlayGames::Instance->local_user().id);
  };
  if (PlayGames::Instance) {
    PlayGames::Instance->Authenticate(report);
  } else {
    // With no provider started, the attempt is logged like any failed sign-in.
    report(false);
  }
}

}  // namespace tavrinel
