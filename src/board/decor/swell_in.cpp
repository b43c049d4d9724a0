/*
 * Scales the drawing of its object during the first 0.3 seconds of game time, and afterwards
 * leaves it untouched.
 */
#include "board/decor/swell_in.h"

#include "engine/core/clock.h"
#include "engine/motion/ease.h"

namespace tavrinel {

SwellIn::SwellIn() : made_at_(game_clock().now()) {}

void SwellIn::Affect(DrawState& state) const {
  constexpr float kSeconds = 0.3f;
  const float share = static_cast<float>(game_clock().now() - made_at_) / kSeconds;
  if (share >= 1) return;
  const float scale = std::max(Eased(Ease::kOutBack, share), 0.01f);
  // The offset keeps the object's position fixed: at x = 100 and scale 0.5, 50 + 50 is 100 again.
  state.to_pixels =
      state.to_pixels * Affine{{scale, 0}, {0, scale}, object().position() * (1 - scale)};
}

}  // namespace tavrinel
