/*
 * Finds the press area under a touch and leads that touch through it from press to release or
 * cancel. Areas enlist with the pointer while enabled. The pointer has at most one holder, and
 * `holder_` and the area's `held_` change together in `Give` and `LetGo`. The hold is dropped
 * before a release or cancel is told, so a callback that disables its area does not cause a second
 * ending.
 */
#include "engine/widgets/press_area.h"

#include <tuple>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace tavrinel {
namespace {

/// How far the finger may stray in a tap, on the logical screen.
constexpr float kTapSlack = 28;

/// A point of the logical screen in an object's units; none while the object has no extent.
std::optional<Vec2> LocalPoint(const Object& object, Vec2 screen_point) {
  const Affine& world = object.world();
  // With a zero determinant, as at scale 0, the transform has no inverse.
  if (world.x_axis.x * world.y_axis.y == world.x_axis.y * world.y_axis.x) return std::nullopt;
  return world.InversePoint(screen().FromScreen(object.space(), screen_point));
}

/// Sorts as areas are drawn: the topmost is the greatest.
auto DrawingRank(const PressArea& area) {
  // Child indices from the root down, compared in order: {0, 2, 1} lies above {0, 2}, its parent,
  // and above {0, 1, 5}. The kept root starts with 1 and so lies above the other.
  std::vector<std::ptrdiff_t> way_down;
  const Object* object = &area.object();
  for (; object->parent(); object = object->parent()) {
    const auto& siblings = object->parent()->children();
    way_down.push_back(std::ranges::find(siblings, object, &std::unique_ptr<Object>::get) -
                       siblings.begin());
  }
  way_down.push_back(object == &scene().kept_root() ? 1 : 0);
  std::ranges::reverse(way_down);
  return std::tuple(area.object().sort_layer(), area.order, std::move(way_down));
}

/// Calls a copy, since a callback may replace itself.
void Call(const std::function<void()>& callback) {
  if (callback) std::function<void()>{callback}();
}

}  // namespace

PressArea::PressArea(Vec2 size, int draw_order) : box(Box::Around(size)) { order = draw_order; }

bool PressArea::Covers(Vec2 screen_point) const {
  const std::optional<Vec2> point = LocalPoint(object(), screen_point);
  if (!point || !box.Contains(*point)) return false;
  // Dividing by the size makes this an ellipse that fills the box, with its rim at 0.5.
  if (round && glm::length((*point - box.centre()) / box.size()) > 0.5f) return false;
  // Clips add up: the point must lie within each running one, from the area's own object to the
  // root.
  for (const Object* above = &object(); above; above = above->parent()) {
    const ClipBox* clip = above->Get<ClipBox>();
    if (!clip || !clip->running()) continue;
    const std::optional<Vec2> inside = LocalPoint(*above, screen_point);
    if (!inside || !clip->box.Contains(*inside)) return false;
  }
  return true;
}

void PressArea::OnEnable() { pointer().areas_.push_back(this); }

void PressArea::OnDisable() {
  std::erase(pointer().areas_, this);
  if (!held_) return;
  pointer().LetGo();
  // A doomed area is let go without its callback.
  if (!doomed()) Cancelled();
}

void PressArea::Pressed(Vec2 /*point*/) { Call(on_press); }
void PressArea::Released(Vec2 /*point*/) { Call(on_release); }
void PressArea::Cancelled() { Call(on_cancel); }

PressArea* Pointer::AreaAt(Vec2 screen_point) const {
  if (!Box{{0, 0}, screen().size()}.Contains(screen_point)) return nullptr;
  PressArea* topmost = nullptr;
  for (PressArea* area : areas_) {
    if (!area->Covers(screen_point)) continue;
    // On equal rank the area enabled later wins.
    if (!topmost || DrawingRank(*topmost) <= DrawingRank(*area)) topmost = area;
  }
  return topmost;
}

bool Pointer::WidgetCovers(Vec2 screen_point) const {
  const PressArea* area = AreaAt(screen_point);
  return area && area->object().space() == Space::kInterface;
}

void Pointer::Dispatch() {
  const std::optional<Touch>& touch = input().touch();
  // A touch that has vanished ends the hold like a cancelled one.
  if (!touch || touch->phase == TouchPhase::kCanceled) {
    if (PressArea* area = LetGo()) area->Cancelled();
    return;
  }
  const Vec2 point = touch->position;
  if (touch->phase == TouchPhase::kBegan) {
    pressed_at_ = point;
    far_ = false;
    Give(AreaAt(point), point);
    return;
  }

  // Once far, a touch stays far, even if the finger returns to where it began.
  if (holder_ && !far_ && glm::distance(point, pressed_at_) > kTapSlack) {
    far_ = true;
    for (Object* above = holder_->object().parent(); above; above = above->parent()) {
      if (!holder_ || holder_->takes_drags()) break;
      auto* area = above->Get<PressArea>();
      // A scrolling parent can take over from a button this way: the button is cancelled, and the
      // parent is pressed where the touch began, so it misses none of the drag.
      if (area && area->running() && area->takes_drags()) Give(area, pressed_at_);
    }
  }
  // Also told on the touch's last frame, before the release, so a final jump past the slack still
  // undoes a tap.
  if (holder_) holder_->Dragged(point, far_);
  if (touch->phase != TouchPhase::kEnded) return;
  if (PressArea* area = LetGo()) area->Released(point);
}

void Pointer::Give(PressArea* area, Vec2 point) {
  if (PressArea* last = LetGo()) last->Cancelled();
  // Checked after the last holder's cancel, whose callback may have disabled this area.
  if (!area || !area->running()) return;
  holder_ = area;
  // Set before `Pressed`, so that an area disabled by its own press callback is let go and
  // cancelled.
  area->held_ = true;
  area->Pressed(point);
}

PressArea* Pointer::LetGo() {
  PressArea* area = std::exchange(holder_, nullptr);
  if (area) area->held_ = false;
  return area;
}

}  // namespace tavrinel
