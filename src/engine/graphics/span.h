#pragma once

#include <glm/vec4.hpp>

#include "engine/core/math.h"
#include "engine/graphics/image.h"

namespace tavrinel {

/// Pixels in rows from the top left, at least two each way, that someone else owns.
struct Texels {
  const Pixel* pixels;
  int width;
  int height;
};

/// A run of pixels in one row, with its tint and its place in a texture at the first pixel and
/// their change from each pixel to the next.
struct PixelSpan {
  Pixel* pixels;
  int length;
  /// From 0 to 255.
  glm::vec4 tint, tint_step;
  /// In texels, counted from the middle of the first.
  Vec2 place, place_step;
};

/// Blends the tinted texture, or without one the tint itself, over a span.
void PaintSpan(const PixelSpan& span, const Texels* texture);

}  // namespace tavrinel
