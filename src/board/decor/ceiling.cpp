/*
 * Before each draw, follows the height of the board's parent, but stays at kLowestRest or above
 * unless the game type is kCeiling and costCoin is set.
 */
#include "board/decor/ceiling.h"

#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"

namespace tavrinel {

void Ceiling::BeforeDraw() {
  const bool descends = GameTypeIs(kCeiling);
  const float top = board_.links.ball_parent->position().y;
  object().SetLocalPosition({0, descends && board_.costCoin ? top : std::max(top, kLowestRest)});
  canopy_.SetActive(!descends && !IsTurningGame());
}

}  // namespace tavrinel
