/*
 * Uncovers a sprite along one axis in proportion to a clamped value, at once or, when smooth,
 * gliding before draws.
 */
#include "engine/widgets/progress_bar.h"

#include "engine/core/clock.h"

namespace tavrinel {

ProgressBar::ProgressBar(Sprite& filling, Growth growth) : filling_(filling), growth_(growth) {
  Show(0);
}

void ProgressBar::SetValue(float value) {
  value_ = value > 0 ? std::min(value, 1.0f) : 0;
  if (!smooth_) Show(value_);
}

ProgressBar& ProgressBar::Smooth() {
  smooth_ = true;
  return *this;
}

void ProgressBar::BeforeDraw() {
  constexpr float kCatchUpRate = 9;
  const double now = game_clock().now();
  const auto elapsed = static_cast<float>(now - std::exchange(drawn_at_, now));
  // Going by elapsed time keeps the glide alike at any frame rate: 0.1 s leaves exp(-0.9), about
  // 41%, of the gap.
  Show(std::lerp(value_, shown_, std::exp(-kCatchUpRate * elapsed)));
}

void ProgressBar::Show(float share) {
  shown_ = share;
  if (filling_) filling_->fill = growth_ == Growth::kRightward ? Vec2{share, 1} : Vec2{1, share};
}

}  // namespace tavrinel
