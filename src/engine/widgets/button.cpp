/*
 * Turns presses into a click and a springy scale, both led by `down_`: a press sets it, and a far
 * drag, a release or a cancel clears it.
 */
#include "engine/widgets/button.h"

#include "engine/core/clock.h"

namespace tavrinel {

void Button::Affect(DrawState& state) const {
  const auto since = static_cast<float>(game_clock().now() - changed_at_);
  if (!down_ && since > 0.5f) return;
  // It sinks quickly, and springs back a little past its size.
  const float depth = down_ ? 1 - std::exp(-35 * (since + kFrameTime))
                            : std::exp(-12 * since) * std::cos(24 * since);
  // About 0.13 s after a release the depth is -0.21, so a `pressed_scale` of 0.9 gives 1.02.
  const float scale = std::lerp(1.0f, pressed_scale, depth);
  const Vec2 centre = object().world().Point(box.centre());
  state.to_pixels = state.to_pixels * Affine{{scale, 0}, {0, scale}, centre * (1 - scale)};
}

void Button::Pressed(Vec2 point) {
  if (!interactable) return;
  SetDown(true);
  PressArea::Pressed(point);
}

void Button::Dragged(Vec2 /*point*/, bool far) {
  if (far) SetDown(false);
}

void Button::Released(Vec2 point) {
  // Copied before the callbacks below and called last, since one of them may replace `on_click`.
  const std::function<void()> click = down_ && interactable ? on_click : nullptr;
  SetDown(false);
  PressArea::Released(point);
  if (click) click();
}

void Button::Cancelled() {
  SetDown(false);
  PressArea::Cancelled();
}

void Button::SetDown(bool down) {
  if (std::exchange(down_, down) != down) changed_at_ = game_clock().now();
}

}  // namespace tavrinel
