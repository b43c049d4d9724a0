/*
 * Draws a list of triangles into a frame held in memory. `Paint` has `damage_` find the boxes to
 * repaint, and threads take them one at a time from a shared counter. `PaintBox` blackens its box
 * and goes through the batches in list order, `Fill` cuts a triangle into a run of pixels per row,
 * and `PaintSpan` blends that run. The threads write to the frame without a lock, so the boxes
 * must share no pixel.
 */
#include "engine/graphics/software_painter.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/graphics/span.h"

namespace tavrinel {
namespace {

struct SoftwareTexture : Texture {
  // Memory from calloc costs neither time nor room until it is written to.
  SoftwareTexture(int width, int height)
      : memory(static_cast<Pixel*>(std::calloc(height, width * sizeof(Pixel))), std::free),
        texels{memory.get(), width, height} {
    if (!memory) throw std::bad_alloc();
  }

  void Write(int x, int y, const Image& part) override {
    for (int row = 0; row < part.height; ++row) {
      std::copy_n(&part.at(0, row), part.width,
                  memory.get() + std::ptrdiff_t{y + row} * texels.width + x);
    }
  }

  // Comes before `texels`, whose pointer is taken from it during construction.
  std::unique_ptr<Pixel, void (*)(void*)> memory;
  Texels texels;
};

/// A value that changes evenly over a triangle.
template <class Value>
struct Plane {
  // Solves for the change per pixel from the two sides that leave the first corner. `area` is
  // twice the triangle's and must not be zero; its sign cancels out, so the corners may run either
  // way round. Corners (0, 0), (10, 0) and (0, 10) with values 0, 100 and 50 give an area of 100,
  // `per_x` 10 and `per_y` 5.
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
  const float centre = std::min(high, std::max(low, edge)) - 0.5f;
  // The cast drops the fraction and the next line rounds up: an edge at 2.5 gives pixel 2, one at
  // 2.6 pixel 3.
  const auto whole = static_cast<int>(centre);
  return whole + static_cast<int>(static_cast<float>(whole) < centre);
}

struct Edge {
  Edge(Vec2 upper, Vec2 lower) : top(upper), slope((lower.x - upper.x) / (lower.y - upper.y)) {}

  float CrossingAt(float y) const { return top.x + slope * (y - top.y); }

  Vec2 top;
  float slope;
};

void Fill(Image& frame, std::array<Vertex, 3> corners, const Texels* texture, const Box& clip) {
  std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
  const auto& [a, b, c] = corners;
  const Vec2 ab = b.position - a.position;
  const Vec2 ac = c.position - a.position;
  // Put as a negation so that NaN is turned away too, before the planes divide by this area.
  if (!(std::abs(ab.x * ac.y - ab.y * ac.x) > 1e-3f)) return;

  const auto channels = [](Pixel p) { return glm::vec4(p.r, p.g, p.b, p.a) + 0.5f; };
  const Plane tints(corners, channels(a.color), channels(b.color), channels(c.color));
  const Vec2 texels = texture ? Vec2(texture->width, texture->height) : Vec2(0, 0);
  // Places count from the middle of the first texel, hence the half: a `uv` of 0.5 on 64 texels is
  // 31.5, midway between texels 31 and 32.
  const Plane places(corners, a.uv * texels - 0.5f, b.uv * texels - 0.5f, c.uv * texels - 0.5f);

  const Edge whole(a.position, c.position), upper(a.position, b.position),
      lower(b.position, c.position);
  const int last_row = FirstPixel(c.position.y, clip.min.y, clip.max.y);
  for (int row = FirstPixel(a.position.y, clip.min.y, clip.max.y); row < last_row; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float one = whole.CrossingAt(y);
    // Row centres run from `a` to just short of `c`, so a level side, whose slope divides by zero,
    // is never picked.
    const float other = (y < b.position.y ? upper : lower).CrossingAt(y);
    const int first = FirstPixel(std::min(one, other), clip.min.x, clip.max.x);
    const int last = FirstPixel(std::max(one, other), clip.min.x, clip.max.x);
    const Vec2 start{static_cast<float>(first) + 0.5f, y};
    if (first >= last) continue;
    PaintSpan({&frame.at(first, row), last - first, tints.At(start), tints.per_x, places.At(start),
               places.per_x},
              texture);
  }
}

void PaintBox(Image& frame, const DrawList& list, const Box& box) {
  const glm::ivec2 low(box.min), high(box.max);
  for (int y = low.y; y < high.y; ++y)
    std::fill_n(&frame.at(low.x, y), high.x - low.x, Pixel{0, 0, 0, 255});
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.clip.Overlaps(box)) continue;
    const Box clip = batch.clip.Intersection(box);
    const Texels* texture =
        batch.texture ? &static_cast<const SoftwareTexture*>(batch.texture)->texels : nullptr;
    for (int i = batch.first; i < batch.first + batch.count; i += 3) {
      const Vertex* v = &list.vertices[i];
      if (ReachOf(v).Overlaps(clip)) Fill(frame, {v[0], v[1], v[2]}, texture, clip);
    }
  }
}

}  // namespace

std::unique_ptr<Texture> SoftwarePainter::MakeTexture(int width, int height) {
  return std::make_unique<SoftwareTexture>(width, height);
}

void SoftwarePainter::Paint(const DrawList& list, ImageSize size) {
  if (frame_.width != size.width || frame_.height != size.height)
    frame_ = Image(size.width, size.height);
  const std::vector<Box> boxes = damage_.Find(list, size);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < boxes.size(); i = next++) PaintBox(frame_, list, boxes[i]);
  };

  constexpr float kPixelsPerThread = 160'000;
  static const unsigned cores = std::thread::hardware_concurrency();
  float pixels = 0;
  for (const Box& box : boxes) pixels += box.size().x * box.size().y;
  // 500,000 pixels make three threads, this one and two helpers. Fewer than 320,000, or a core
  // count reported as 0, leave all the work to this one.
  const unsigned threads = std::min(static_cast<unsigned>(pixels / kPixelsPerThread), cores);
  // Declared last, so it is destroyed first and joins the helpers while `boxes`, `next` and `work`
  // still exist.
  std::vector<std::jthread> helpers;
  for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
  work();
}

}  // namespace tavrinel
