/*
 * Gives SDL surfaces an owner that frees them, and lets SDL use an image's pixels without a copy.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/graphics/image.h"

namespace tavrinel {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A surface that reads an image's own pixels.
inline Surface SurfaceOver(const Image& image) {
  // The surface does not own the pixels: the image must outlive it and not reallocate them. Null
  // if SDL fails.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()),
                                                    image.width, image.height, 32, image.width * 4,
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tavrinel
