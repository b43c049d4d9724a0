#pragma once

#include <optional>

#include "engine/graphics/box.h"
#include "engine/scene/object.h"

namespace tavrinel {

class Canvas;

/// What an object hands down to everything drawn on and beneath it.
struct DrawState {
  /// From the points of its space to pixels.
  Affine to_pixels;
  /// In pixels.
  Box clip;
  float alpha = 1;
};

/// A component that takes part in drawing. Things are drawn by their object's sort layer, then by
/// `order`, then in tree order, whichever space they are in.
class Drawable : public Component {
 public:
  int order = 0;

  /// Changes how its object and that object's descendants are drawn.
  virtual void Affect(DrawState& /*state*/) const {}
  /// The local box outside which it draws nothing, if it knows one.
  virtual std::optional<Box> bounds() const { return std::nullopt; }
  /// Draws in its object's local units.
  virtual void Draw(Canvas& /*canvas*/) {}

  Drawable* AsDrawable() final { return this; }
};

/// Cuts off what its object and that object's descendants draw, and presses on them, at a box.
class ClipBox : public Drawable {
 public:
  Box box;

  explicit ClipBox(Vec2 size) : box(Box::Around(size)) {}

  void Affect(DrawState& state) const override {
    state.clip = state.clip.Intersection(box.Transformed(state.to_pixels * object().world()));
  }
};

}  // namespace tavrinel
