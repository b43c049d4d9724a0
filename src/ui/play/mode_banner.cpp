/*
 * Shows one of two banners 0.3 seconds after the start, or neither when the game type is kCeiling.
 */
#include "ui/play/mode_banner.h"

#include "board/state/game_type.h"

namespace tavrinel {

void ModelShow::Start() {
  Invoke(0.3f, [this] { changeModel(); });
}

void ModelShow::changeModel() {
  if (GameTypeIs(kCeiling)) return;
  (GameTypeIs(kTimed) ? time_gameobj : other_gamobj)->SetActive(true);
}

}  // namespace tavrinel
