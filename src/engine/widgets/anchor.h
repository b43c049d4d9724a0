#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Keeps its object at an offset from an edge or corner of the screen, whatever the window's shape.
/// It moves the object only when the screen changes; animate a child, not the object itself.
class Anchor : public Component {
 public:
  static constexpr Vec2 kTop{0, 1}, kBottom{0, -1}, kLeft{-1, 0}, kRight{1, 0};
  static constexpr Vec2 kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};

  /// Sets the local position, so the parent belongs at the centre of the screen.
  explicit Anchor(Vec2 side, Vec2 offset = {0, 0});

 private:
  void OnEnable() override;
  void Update() override { Follow(); }
  void BeforeDraw() override { Follow(); }
  void Follow();

  Vec2 side_;
  Vec2 offset_;
  float screen_height_ = 0;
};

/// Makes an empty child of `parent` that stays on an edge or corner of the screen.
Object& AddAnchored(Object& parent, std::string name, Vec2 side, Vec2 offset = {0, 0});

}  // namespace tavrinel
