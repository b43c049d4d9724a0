#include "ui/map/level_map.h"

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/press_area.h"

namespace tavrinel {
namespace {

/// The finger's step is in logical screen units, 792 across, and the map's in interface units, 480
/// across: 0.6 of a step (0.6 x 792 / 480 is about 1) keeps the map under the finger.
constexpr float kMapUnitsPerStep = 0.6f;
constexpr float kGlideKept = 0.8f;

}  // namespace

void LevelMap::Update() {
  if (Commondata::UI_panel_show) return;
  Nativation();
  if (!drag && inertion.y != 0) Glide();
}

void LevelMap::Nativation() {
  const std::optional<Touch>& touch = input().touch();
  if (!touch) {
    if (drag) OnEndDrag();
  } else if (touch->phase == TouchPhase::kBegan) {
    // The last touch may have ended only a frame ago, with its drag still on.
    OnEndDrag();
    if (FingerIsOnMap()) OnBeginDrag();
  } else if (drag && !touch->lifted()) {
    inertion = lastPosition - touch->position;
    lastPosition = touch->position;
    Move(inertion.x, inertion.y);
  }
}

void LevelMap::Move(float /*delta_x*/, float delta_y) {
  const float y = object().local_position().y - delta_y * kMapUnitsPerStep;
  object().SetLocalPosition({0, std::clamp(y, G::MaxMapMove, minMove)});
}

void LevelMap::OnBeginDrag() {
  if (Commondata::UI_panel_show) return;
  drag = true;
  inertion = {0, 0};
  lastPosition = input().pointer();
}

void LevelMap::OnEndDrag() {
  if (!Commondata::UI_panel_show) drag = false;
}

void LevelMap::Glide() {
  Move(inertion.x, inertion.y);
  const float length = glm::length(inertion);
  inertion *= std::max(0.0f, length * kGlideKept - friction * kFrameTime) / length;
}

bool LevelMap::FingerIsOnMap() const {
  const PressArea* pressed = pointer().holder();
  if (!pressed) return true;
  const Object* owner = &pressed->object();
  while (owner && owner != &object()) owner = owner->parent();
  return owner != nullptr;
}

}  // namespace tavrinel
