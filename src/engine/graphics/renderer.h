#pragma once

#include "engine/graphics/canvas.h"

namespace tavrinel {

/// Draws the scene: gathers what is on the screen, sorts it and has it painted.
class Renderer {
 public:
  explicit Renderer(Painter& painter) : painter_(painter), atlas_(painter) {}

  /// Paints a frame of a running game.
  void Draw() { Paint(false); }
  /// Paints a frame at its best and gives its pixels.
  Image Capture();

  Atlas& atlas() { return atlas_; }
  /// The last frame's triangles.
  const DrawList& list() const { return list_; }

 private:
  struct Item {
    int sort_layer;
    int order;
    int place_in_tree;
    Drawable* drawable;
    DrawState state;
  };

  /// What passes down the tree.
  struct Inheritance {
    DrawState state;
    Space space = Space::kWorld;
    int sort_layer = 0;
    /// The share of `state.to_pixels` that smooths fixed steps, in pixels.
    Vec2 smoothing{0, 0};
  };

  void Paint(bool exact);
  void Gather(const Object& object, Inheritance inherited);

  Painter& painter_;
  Atlas atlas_;
  DrawList list_;
  std::vector<Item> items_;
};

Renderer& renderer();

}  // namespace tavrinel
