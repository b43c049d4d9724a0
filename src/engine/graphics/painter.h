#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/box.h"
#include "engine/graphics/image.h"

namespace tavrinel {

/// Pixels kept where a painter can draw with them.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(int x, int y, const Image& image) = 0;
};

struct Vertex {
  /// In pixels.
  Vec2 position;
  /// Multiplies the texture. Light without opacity is added, so one way of blending serves all.
  Pixel color;
  Vec2 uv;
};

/// A frame, as triangles in the order of drawing.
struct DrawList {
  /// A run of triangles that share a texture (or have none) and a clip.
  struct Batch {
    Texture* texture;
    Box clip;
    int first;
    int count;
  };

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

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

/// Paints with the processor alone.
class SoftwarePainter : public Painter {
 public:
  std::unique_ptr<Texture> MakeTexture(int width, int height) override;
  void Paint(const DrawList& list, ImageSize size) override;
  Image ReadBack() override { return frame_; }

  const Image& frame() const { return frame_; }

 private:
  Image frame_;
};

}  // namespace tavrinel
