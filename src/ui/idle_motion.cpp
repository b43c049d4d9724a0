/*
 * Works out an object's drift, swell, rock and spin afresh from the game clock at each drawing, so
 * no error builds up and the object's stored position never changes.
 */
#include "ui/idle_motion.h"

#include <numbers>

#include "engine/core/clock.h"

namespace tavrinel {

void IdleMotion::Affect(DrawState& state) const {
  const double now = game_clock().now();
  const auto swing =
      static_cast<float>(std::sin((now / idle_.period + idle_.phase) * 2 * std::numbers::pi));
  const float degrees = idle_.rock * swing + static_cast<float>(std::fmod(now * idle_.spin, 360));
  const Vec2 x_axis = Direction(degrees) * (1 + idle_.swell * swing);

  Affine motion{x_axis, {-x_axis.y, x_axis.x}};
  const Vec2 pivot = object().position();
  // Taking away the transformed pivot makes the object turn and swell about its own position, so
  // that drift alone shifts it.
  motion.origin = pivot + idle_.drift * swing - motion.Vector(pivot);
  state.to_pixels = state.to_pixels * motion;
}

}  // namespace tavrinel
