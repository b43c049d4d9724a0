#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"

namespace tavrinel {

/// Turns triangles into pixels.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual std::unique_ptr<Texture> MakeTexture(int width, int height) = 0;
  /// Paints a frame of that size over black.
  virtual void Paint(const DrawList& list, ImageSize size) = 0;
  /// The frame just painted.
  virtual Image ReadBack() = 0;
};

}  // namespace tavrinel
