#pragma once

#include "engine/widgets/press_area.h"

namespace tavrinel {

/// Calls `on_click` when tapped; a drag cancels the tap. Its object and that object's descendants
/// give under the finger, in the drawing only, so that their scale stays free for tweens.
class Button : public PressArea {
 public:
  std::function<void()> on_click;
  /// When false it swallows presses without reacting.
  bool interactable = true;
  /// Its scale under the finger; 1 keeps it still.
  float pressed_scale = 0.9f;

  explicit Button(Vec2 size, std::function<void()> click = {}, int draw_order = 0)
      : PressArea(size, draw_order), on_click(std::move(click)) {}

  void Affect(DrawState& state) const override;

 private:
  void Pressed(Vec2 point) override;
  void Dragged(Vec2 point, bool far) override;
  void Released(Vec2 point) override;
  void Cancelled() override;
  void SetDown(bool down);

  bool down_ = false;
  double changed_at_ = -1;
};

}  // namespace tavrinel
