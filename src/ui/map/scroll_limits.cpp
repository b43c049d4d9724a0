/*
 * Pulls scrolled content back inside its limits each frame, and opens the map near the next level.
 */
#include "ui/map/scroll_limits.h"

#include "board/state/g.h"
#include "board/state/game_data_manager.h"

namespace tavrinel {

ScrollLimits::ScrollLimits(float lowest, float highest)
    : rect(object().Get<ScrollView>()), lowest_(lowest), highest_(highest) {}

void ScrollLimits::Update() {
  // Zero within the limits. At 300 with an upper limit of 290 it is 10, and the content moves back
  // by 10.
  const float beyond = y() - std::clamp(y(), lowest_, highest_);
  if (beyond != 0) MoveBy(-beyond);
}

void panelcs::Start() {
  const int level = std::min(GameDataManager::Instance()->getLevelNumber() + 1, G::GameMaxLevel);
  const Object* buttonPosition = Find(std::to_string(level));
  const Object* page_start = Find("page_start");
  const Object* page_end = Find("page_end");
  if (!buttonPosition || !page_start || !page_end) return;

  const float page = std::abs(page_start->position().y - page_end->position().y);
  // Brings the button to a quarter page above height 0.
  MoveBy(page * 0.25f - buttonPosition->position().y);
}

}  // namespace tavrinel
