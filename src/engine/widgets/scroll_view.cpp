/*
 * Moves a child object up and down behind a clip box, following the finger while held and gliding
 * under friction afterwards. A press measures the content first, which sets the range for the drag
 * and the glide; both may pass its ends, and the spring back waits until the finger is off.
 * Scrolling goes through Place, which keeps the offset and the child's position in step.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/graphics/screen.h"

namespace tavrinel {
namespace {

/// How far below the origin of `content` an object and its descendants draw.
float DepthOf(const Object& object, const Object& content) {
  float depth = 0;
  for (const auto& component : object.components()) {
    const Drawable* drawable = component->AsDrawable();
    const std::optional<Box> box = drawable ? drawable->bounds() : std::nullopt;
    if (!box) continue;
    // Content hangs at negative y, so the depth is the lower edge negated: an edge at -250 gives
    // 250.
    depth = std::max(depth, -content.world().InversePoint(object.world().Point(box->min)).y);
  }
  for (const auto& child : object.children()) {
    if (child->active() && !child->doomed()) depth = std::max(depth, DepthOf(*child, content));
  }
  return depth;
}

}  // namespace

ScrollView::ScrollView(Vec2 size, int draw_order) : PressArea(size, draw_order) {
  content_ = object().AddChild("content", {0, box.max.y});
  object().Add<ClipBox>(size);
}

void ScrollView::SetContentHeight(float height) {
  content_height_ = height;
  Measure();
}

void ScrollView::ScrollTo(float offset) {
  Measure();
  StopMovement();
  Place(std::clamp(offset, 0.0f, range_));
}

void ScrollView::Update() {
  if (held()) return;
  constexpr float kFriction = 0.95f;
  constexpr float kSpringBack = 0.2f;
  const float beyond = offset_ - std::clamp(offset_, 0.0f, range_);
  if (beyond == 0 && speed_ == 0) return;
  speed_ = std::abs(speed_) < 0.1f ? 0 : speed_ * (beyond == 0 ? kFriction : 0.5f);
  // An overshoot of 10 with no speed shrinks by 2 this frame; under 0.1 it is dropped whole, so
  // the view can come to rest.
  Place(offset_ + speed_ - (std::abs(beyond) < 0.1f ? beyond : beyond * kSpringBack));
}

void ScrollView::Pressed(Vec2 point) {
  Measure();
  StopMovement();
  finger_ = LocalHeightOf(point);
  PressArea::Pressed(point);
}

void ScrollView::Dragged(Vec2 point, bool /*far*/) {
  constexpr float kGiveBeyondTheEnds = 0.3f;
  const float finger = LocalHeightOf(point);
  float step = finger - std::exchange(finger_, finger);
  // The whole step is cut, even if only part of it crosses: at 95 of 100, a step of 10 becomes 3.
  if (offset_ + step < 0 || offset_ + step > range_) step *= kGiveBeyondTheEnds;
  speed_ = std::lerp(speed_, step, 0.4f);
  Place(offset_ + step);
}

void ScrollView::Measure() {
  constexpr float kMargin = 6;
  const float height = content_height_ ? *content_height_ : DepthOf(*content_, *content_) + kMargin;
  range_ = std::max(height - box.size().y, 0.0f);
}

void ScrollView::Place(float offset) {
  offset_ = offset;
  content_->SetLocalPosition({0, box.max.y + offset});
}

float ScrollView::LocalHeightOf(Vec2 screen_point) const {
  return object().world().InversePoint(screen().FromScreen(object().space(), screen_point)).y;
}

}  // namespace tavrinel
