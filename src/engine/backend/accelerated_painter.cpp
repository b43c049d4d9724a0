/*
 * Draws batches of triangles through an SDL renderer. MakeTexture gives textures that are filled
 * by Write; Paint clears the target to opaque black and draws the list's batches in order, and
 * ReadBack copies out the area given to the last Paint. Blending expects colours already
 * multiplied by their alpha.
 */
#include "engine/backend/accelerated_painter.h"

#include <SDL.h>

namespace tavrinel {
namespace {

SDL_BlendMode PremultipliedBlending() {
  // The result is source + target * (1 - source alpha): a source of 0.5 at alpha 0.5 over 1.0
  // gives 0.5 + 0.5 = 1.0.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

struct AcceleratedTexture : Texture {
  AcceleratedTexture(SDL_Renderer* renderer, int width, int height)
      : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                 height),
               SDL_DestroyTexture) {
    SDL_SetTextureBlendMode(handle.get(), PremultipliedBlending());
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  }

  void Write(int x, int y, const Image& image) override {
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(handle.get(), &area, image.pixels.data(), image.width * 4);
  }

  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> handle;
};

}  // namespace

AcceleratedPainter::AcceleratedPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlending());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
}

std::unique_ptr<Texture> AcceleratedPainter::MakeTexture(int width, int height) {
  return std::make_unique<AcceleratedTexture>(renderer_, width, height);
}

void AcceleratedPainter::Paint(const DrawList& list, ImageSize size) {
  size_ = size;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : list.batches) {
    // The conversion drops fractions, so a corner at 10.7 becomes 10.
    const glm::ivec2 corner(batch.clip.min);
    const glm::ivec2 extent(batch.clip.size());
    const SDL_Rect clip{corner.x, corner.y, extent.x, extent.y};
    SDL_RenderSetClipRect(renderer_, &clip);

    // The cast holds only for textures from this painter's MakeTexture; null draws plain vertex
    // colours.
    const auto* texture = static_cast<const AcceleratedTexture*>(batch.texture);
    const Vertex& first = list.vertices[batch.first];
    // Positions, colours and texture coordinates lie interleaved, hence the common stride. Without
    // indices, three vertices in a row make a triangle.
    SDL_RenderGeometryRaw(renderer_, texture ? texture->handle.get() : nullptr, &first.position.x,
                          sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color),
                          sizeof(Vertex), &first.uv.x, sizeof(Vertex), batch.count, nullptr, 0, 0);
  }
}

// To be called after Paint and before the frame is presented, since the renderer's contents are
// undefined after that.
Image AcceleratedPainter::ReadBack() {
  Image image(size_.width, size_.height);
  const SDL_Rect area{0, 0, image.width, image.height};
  SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                       image.width * 4);
  return image;
}

}  // namespace tavrinel
