/*
 * Declares the painter that makes textures and draws batches with an SDL renderer.
 */
#pragma once

#include "engine/graphics/painter.h"

struct SDL_Renderer;

namespace tavrinel {

/// Paints through the window's renderer.
class AcceleratedPainter : public Painter {
 public:
  explicit AcceleratedPainter(SDL_Renderer* renderer);

  std::unique_ptr<Texture> MakeTexture(int width, int height) override;
  void Paint(const DrawList& list, ImageSize size) override;
  Image ReadBack() override;

 private:
  // Not owned: the window destroys it.
  SDL_Renderer* renderer_;
  // Set by Paint for ReadBack.
  ImageSize size_;
};

}  // namespace tavrinel
