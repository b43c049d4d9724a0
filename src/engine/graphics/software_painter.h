#pragma once

#include "engine/graphics/damage.h"
#include "engine/graphics/painter.h"

namespace tavrinel {

/// Paints with the processor alone, and only what has changed since the last frame.
class SoftwarePainter : public Painter {
 public:
  std::unique_ptr<Texture> MakeTexture(int width, int height) override;
  void Paint(const DrawList& list, ImageSize size) override;
  Image ReadBack() override { return frame_; }

  const Image& frame() const { return frame_; }

 private:
  Image frame_;
  Damage damage_;
};

}  // namespace tavrinel
