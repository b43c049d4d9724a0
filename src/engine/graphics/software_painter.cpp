#include <array>
#include <bit>
#include <glm/vec4.hpp>

#include "engine/graphics/painter.h"

namespace tavrinel {
namespace {

struct SoftwareTexture : Texture {
  SoftwareTexture(int width, int height) : image(width, height) {}

  void Write(int x, int y, const Image& part) override {
    for (int row = 0; row < part.height; ++row) {
      std::copy_n(&part.at(0, row), part.width, &image.at(x, y + row));
    }
  }

  Image image;
};

/// A pixel's four channels in the 16-bit lanes of one number, so that they are mixed at once.
using Lanes = std::uint64_t;
constexpr Lanes kLowBytes = 0x00ff00ff00ff00ff;

Lanes ToLanes(Pixel pixel) {
  const Lanes bits = std::bit_cast<std::uint32_t>(pixel);
  return (bits | bits << 24) & kLowBytes;
}

Pixel ToPixel(Lanes lanes) {
  return std::bit_cast<Pixel>(static_cast<std::uint32_t>(lanes | lanes >> 24));
}

Lanes Mix(Lanes from, Lanes to, int share_of_256) {
  return (from * (256 - share_of_256) + to * share_of_256) >> 8 & kLowBytes;
}

Pixel Sample(const Image& image, Vec2 texel) {
  const int u = std::clamp(static_cast<int>(texel.x * 256 + 0.5f), 0, (image.width - 1) * 256 - 1);
  const int v = std::clamp(static_cast<int>(texel.y * 256 + 0.5f), 0, (image.height - 1) * 256 - 1);
  const Pixel* upper = &image.at(u >> 8, v >> 8);
  const Pixel* lower = upper + image.width;
  return ToPixel(Mix(Mix(ToLanes(upper[0]), ToLanes(upper[1]), u & 255),
                     Mix(ToLanes(lower[0]), ToLanes(lower[1]), u & 255), v & 255));
}

void Blend(Pixel& behind, Pixel texel, glm::ivec4 tint) {
  const int clear = 255 - texel.a * tint.a / 255;
  const auto over = [clear](int front, int back) {
    return static_cast<std::uint8_t>(std::min((front + back * clear + 127) / 255, 255));
  };
  behind = {over(texel.r * tint.r, behind.r), over(texel.g * tint.g, behind.g),
            over(texel.b * tint.b, behind.b), 255};
}

/// A value that changes evenly over a triangle.
template <class Value>
struct Plane {
  Plane(const std::array<Vertex, 3>& corners, Value a, Value b, Value c)
      : origin(corners[0].position), at_origin(a) {
    const Vec2 ab = corners[1].position - origin;
    const Vec2 ac = corners[2].position - origin;
    const float area = ab.x * ac.y - ab.y * ac.x;
    per_x = ((b - a) * ac.y - (c - a) * ab.y) / area;
    per_y = ((c - a) * ab.x - (b - a) * ac.x) / area;
  }

  Value At(Vec2 p) const { return at_origin + per_x * (p.x - origin.x) + per_y * (p.y - origin.y); }

  Vec2 origin;
  Value at_origin, per_x, per_y;
};

/// The first pixel whose centre is at or past `edge`, so that neighbours never share a pixel.
int FirstPixel(float edge, float low, float high) {
  return static_cast<int>(std::ceil(std::clamp(edge, low, high) - 0.5f));
}

float CrossingAt(Vec2 from, Vec2 to, float y) {
  return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y));
}

void Fill(Image& frame, std::array<Vertex, 3> corners, const Image* texture, const Box& clip) {
  std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
  const auto& [a, b, c] = corners;
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  if (!(std::abs(ab.x * ac.y - ab.y * ac.x) > 1e-3f)) return;

  const auto channels = [](Pixel p) { return glm::vec4(p.r, p.g, p.b, p.a) + 0.5f; };
  const Plane tints(corners, channels(a.color), channels(b.color), channels(c.color));
  const Vec2 texels = texture ? Vec2(texture->width, texture->height) : Vec2(0, 0);
  const Plane places(corners, a.uv * texels - 0.5f, b.uv * texels - 0.5f, c.uv * texels - 0.5f);

  const int last_row = FirstPixel(c.position.y, clip.min.y, clip.max.y);
  for (int row = FirstPixel(a.position.y, clip.min.y, clip.max.y); row < last_row; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float one = CrossingAt(a.position, c.position, y);
    const float other = y < b.position.y ? CrossingAt(a.position, b.position, y)
                                         : CrossingAt(b.position, c.position, y);
    const int first = FirstPixel(std::min(one, other), clip.min.x, clip.max.x);
    const int last = FirstPixel(std::max(one, other), clip.min.x, clip.max.x);
    const Vec2 start{static_cast<float>(first) + 0.5f, y};
    glm::vec4 tint = tints.At(start);
    Vec2 place = places.At(start);
    for (int x = first; x < last; ++x, tint += tints.per_x, place += places.per_x) {
      const Pixel texel = texture ? Sample(*texture, place) : Pixel{255, 255, 255, 255};
      if (texel.a != 0) Blend(frame.at(x, row), texel, glm::ivec4(tint));
    }
  }
}

}  // namespace

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(int width, int height) {
  return std::make_unique<SoftwareTexture>(width, height);
}

void SoftwarePainter::Paint(const DrawList& list, ImageSize size) {
  frame_.width = size.width;
  frame_.height = size.height;
  frame_.pixels.assign(static_cast<std::size_t>(size.width) * size.height, {0, 0, 0, 255});
  for (const DrawList::Batch& batch : list.batches) {
    const Image* texture =
        batch.texture ? &static_cast<const SoftwareTexture*>(batch.texture)->image : nullptr;
    for (int i = batch.first; i < batch.first + batch.count; i += 3) {
      const Vertex* v = &list.vertices[i];
      Fill(frame_, {v[0], v[1], v[2]}, texture, batch.clip);
    }
  }
}

}  // namespace tavrinel
