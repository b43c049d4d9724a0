#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/drawable.h"

namespace tavrinel {

/// A box in either space that takes the presses landing on it, unless another lies above it in
/// drawing order. With no callbacks it just swallows them, as a panel's dimmer does. Its calls come
/// before the frame's steps.
class PressArea : public Drawable {
 public:
  /// In its object's units.
  Box box;
  /// Only the ellipse inside the box counts.
  bool round = false;
  std::function<void()> on_press;
  /// The finger that pressed it has lifted, wherever that is.
  std::function<void()> on_release;
  /// The press ended otherwise: the touch was cancelled, a scroll view took it over, or the area
  /// was hidden.
  std::function<void()> on_cancel;

  explicit PressArea(Vec2 size, int draw_order = 0);

  /// It draws nothing.
  std::optional<Box> bounds() const override { return Box{}; }

  bool held() const { return held_; }
  /// Whether a point of the logical screen lies on it and is not clipped away.
  bool Covers(Vec2 screen_point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Points are on the logical screen.
  virtual void Pressed(Vec2 point);
  /// Each frame while held; `far` once the finger has strayed too far for a tap.
  virtual void Dragged(Vec2 /*point*/, bool /*far*/) {}
  virtual void Released(Vec2 point);
  virtual void Cancelled();
  /// It takes over presses on its descendants that turn into drags.
  virtual bool takes_drags() const { return false; }

 private:
  friend class Pointer;

  bool held_ = false;
};

/// Hands the touch to the press areas.
class Pointer {
 public:
  /// The topmost press area at a point of the logical screen.
  PressArea* AreaAt(Vec2 screen_point) const;
  /// Whether a press area of the interface is the topmost at a point of the logical screen.
  bool WidgetCovers(Vec2 screen_point) const;
  /// The area that took the present touch.
  PressArea* holder() const { return holder_; }
  /// Every area that can be pressed now.
  const std::vector<PressArea*>& areas() const { return areas_; }

  /// Raises this frame's press, drag or release.
  void Dispatch();

 private:
  friend class PressArea;

  void Give(PressArea* area, Vec2 point);
  PressArea* LetGo();

  std::vector<PressArea*> areas_;
  Ref<PressArea> holder_;
  Vec2 pressed_at_{0, 0};
  bool far_ = false;
};

Pointer& pointer();

}  // namespace tavrinel
