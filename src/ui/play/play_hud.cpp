/*
 * Fans the board's calls out to several widgets; setting a goal switches the gauge and the ceiling
 * goal both ways, so neither outlasts its game type.
 */
#include "ui/play/play_hud.h"

#include "board/state/game_type.h"

namespace tavrinel {

void PlayHud::Reset() {
  layer->Reset();
  starMoveScript->Reset();
  streak->Reset();
}

void PlayHud::ShowGoal(int goal_count) {
  levelTarget->changgeAcivae();
  n_change->waitToShow(goal_count);
  time_gauge->SetActive(GameTypeIs(kTimed));
  ceiling_goal->SetActive(GameTypeIs(kCeiling));
}

void PlayHud::WinCall() {
  layer->WinCall();
  streak->decreaseReaward();
}

}  // namespace tavrinel
