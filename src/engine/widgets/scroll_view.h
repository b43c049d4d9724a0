#pragma once

#include "engine/widgets/press_area.h"

namespace tavrinel {

/// A clipped window, centred on its object, on content that the finger drags up and down and that
/// glides on when let go. Drags that begin on buttons inside it scroll it too.
class ScrollView : public PressArea {
 public:
  explicit ScrollView(Vec2 size, int draw_order = 0);

  /// The child "content", parent of what scrolls. Its origin is the middle of the content's top
  /// edge, so things go at negative y.
  Object& content() const { return *content_; }
  /// Without this, the content reaches as far down as what it draws when a drag begins.
  void SetContentHeight(float height);

  /// How far the content has moved up, from 0.
  float offset() const { return offset_; }
  /// Jumps there, within the content, and stops.
  void ScrollTo(float offset);
  void StopMovement() { speed_ = 0; }

 private:
  void Update() override;
  void Pressed(Vec2 point) override;
  void Dragged(Vec2 point, bool far) override;
  bool takes_drags() const override { return true; }
  void Measure();
  void Place(float offset);
  float LocalHeightOf(Vec2 screen_point) const;

  Ref<Object> content_;
  std::optional<float> content_height_;
  float range_ = 0;
  float offset_ = 0;
  float speed_ = 0;  // units a frame
  float finger_ = 0;
};

}  // namespace tavrinel
