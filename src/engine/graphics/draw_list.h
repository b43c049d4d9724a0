#pragma once

#include <vector>

#include "engine/graphics/box.h"
#include "engine/graphics/image.h"

namespace tavrinel {

/// Pixels kept where a painter can draw with them.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(int x, int y, const Image& image) = 0;

  /// Tells it from every other texture, also from one that had its address.
  std::uint64_t serial() const { return serial_; }

 private:
  static inline std::uint64_t made_ = 0;

  std::uint64_t serial_ = ++made_;
};

struct Vertex {
  /// In pixels.
  Vec2 position;
  /// Multiplies the texture. Light without opacity is added, so one way of blending serves all.
  Pixel color;
  Vec2 uv;
};

/// The box round three vertices.
inline Box ReachOf(const Vertex* triangle) {
  const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
  return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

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

}  // namespace tavrinel
