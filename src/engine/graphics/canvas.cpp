/*
 * Turns corners in local units into pixel vertices and gathers them in a draw list as batches of
 * triangles. Triangles, quads and rectangles all end in `Add`, which drops what cannot show and
 * joins the rest to the last batch where it can. `Begin` has to come first for an object, since it
 * resets the transform, clip, opacity and blending that the later calls read.
 */
#include "engine/graphics/canvas.h"

namespace tavrinel {

void Canvas::Begin(const DrawState& state) {
  state_ = state;
  state_.clip = {glm::round(state.clip.min), glm::round(state.clip.max)};
  to_pixels_ = state.to_pixels;
  additive_ = false;
}

float Canvas::zoom() const {
  return std::max(glm::length(to_pixels_.x_axis), glm::length(to_pixels_.y_axis));
}

const Patch* Canvas::PatchOf(const Picture& picture, Vec2 size) {
  const Vec2 own = picture.size();
  if (own.x == 0) return nullptr;
  // A picture of 100 by 100 shown at 400 by 100, one pixel to a unit, needs 4 across and 1 up; it
  // is asked for at min(4, 1.5 * 1) = 1.5.
  const Vec2 stretch = glm::abs(size) / own;
  const float across = glm::length(to_pixels_.x_axis) * stretch.x;
  const float up = glm::length(to_pixels_.y_axis) * stretch.y;
  // A strip pulled out along one axis has no detail to lose there.
  return atlas_.PatchOf(picture, std::min(std::max(across, up), 1.5f * std::min(across, up)));
}

void Canvas::Triangle(const Patch* patch, const Corner& a, const Corner& b, const Corner& c) {
  Add(patch, {ToVertex(a), ToVertex(b), ToVertex(c)});
}

void Canvas::Quad(const Patch* patch, const std::array<Corner, 4>& corners) {
  const Vertex first = ToVertex(corners[0]);
  const Vertex third = ToVertex(corners[2]);
  Add(patch, {first, ToVertex(corners[1]), third, first, third, ToVertex(corners[3])});
}

void Canvas::Rect(const Patch* patch, const Box& box, Color top, Color bottom, const Box& part) {
  const Vec2 low = patch ? patch->At(part.min) : Vec2{0, 0};
  const Vec2 high = patch ? patch->At(part.max) : Vec2{0, 0};
  Quad(patch, {{{box.min, bottom, low},
                {{box.max.x, box.min.y}, bottom, {high.x, low.y}},
                {box.max, top, high},
                {{box.min.x, box.max.y}, top, {low.x, high.y}}}});
}

Vertex Canvas::ToVertex(const Corner& corner) const {
  // Colour is multiplied by opacity here: 0.5 at alpha 0.5 becomes 64. An additive vertex gets
  // opacity 0 but keeps its colour, so it covers nothing beneath it.
  const float alpha = std::clamp(corner.color.a * state_.alpha, 0.0f, 1.0f);
  const auto byte = [alpha](float value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * alpha * 255));
  };
  const Color& c = corner.color;
  return {to_pixels_.Point(corner.point),
          {byte(c.r), byte(c.g), byte(c.b), byte(additive_ ? 0 : 1)},
          corner.uv};
}

void Canvas::Add(const Patch* patch, std::initializer_list<Vertex> vertices) {
  Box reach{vertices.begin()->position, vertices.begin()->position};
  bool coloured = false;
  for (const Vertex& vertex : vertices) {
    reach = {glm::min(reach.min, vertex.position), glm::max(reach.max, vertex.position)};
    coloured |= vertex.color != Pixel{};
  }
  // One coloured corner keeps the whole shape, as the colour fades across it.
  if (!coloured || !reach.Overlaps(state_.clip)) return;

  Texture* texture = patch ? patch->page->texture.get() : nullptr;
  std::vector<DrawList::Batch>& batches = list_.batches;
  // Only the last batch may grow: joining an earlier one would change what lies on top.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != state_.clip) {
    batches.push_back({texture, state_.clip, static_cast<int>(list_.vertices.size()), 0});
  }
  batches.back().count += static_cast<int>(vertices.size());
  list_.vertices.insert(list_.vertices.end(), vertices);
}

Color Blend(Color from, Color to, float share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share), std::lerp(from.a, to.a, share)};
}

Vec2 DrawnPosition(const Object& object) {
  Vec2 position = object.position();
  // Only the nearest interpolated object counts, beginning with this one; offsets further up are
  // not added.
  for (const Object* above = &object; above; above = above->parent()) {
    if (above->interpolated()) return position + above->draw_offset();
  }
  return position;
}

}  // namespace tavrinel
