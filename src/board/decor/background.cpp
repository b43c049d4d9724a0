/*
 * Reads the hour once, when it is made, and on request builds the day or night landscape and tints
 * the sprites of its direct children.
 */
#include "board/decor/background.h"

#include "engine/core/calendar.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace tavrinel {

BackGroundControl::BackGroundControl() : hour(calendar().Now().hour) {}

void BackGroundControl::SetBackGround(int /*bg_tag*/) {
  if (landscape_) return;
  landscape_ = InstantiateUnder(by_day() ? kDay : kNight, object());

  // Three-hour steps: 6 gives 1, 17 gives 4 and 23 gives 6, while the hours before 6 share 7.
  const Color light = BGColor.at(hour < 6 ? 7 : hour / 3 - 1);
  for (const auto& part : landscape_->children()) {
    if (auto* sprite = part->Get<Sprite>()) sprite->color = sprite->color * light;
  }
}

}  // namespace tavrinel
