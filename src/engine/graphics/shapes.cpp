/*
 * Breaks shapes into coloured or textured triangles and quads on a canvas. Rectangles and polygons
 * are drawn where their object is placed, while lines and lightning first settle on a path, which
 * may run through other objects, and then lay a band along it. Bands take their sideways offsets
 * from the mitre at each point, so neighbouring pieces share their corners. Soft edges come from
 * corners of zero alpha, not from a picture. A polygon is cut into triangles at its first drawing
 * and keeps them; the other shapes are worked out at each drawing.
 */
#include "engine/graphics/shapes.h"

#include <numeric>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/screen.h"

namespace tavrinel {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 LeftOf(Vec2 direction) {
  const float length = glm::length(direction);
  // A direction of no length gives no side. `Mitre` relies on this at the ends of a path, where
  // the end point stands in for its missing neighbour and the offset is that of the single
  // segment.
  return length > 0 ? Vec2{-direction.y, direction.x} / length : Vec2{0, 0};
}

/// The offset at a corner that keeps a band of half-width 1 even, limited at sharp corners.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  const Vec2 in = LeftOf(corner - before);
  const Vec2 out = LeftOf(after - corner);
  // On a straight run this is the unit normal. At a right angle the dot product is 0 and the
  // offset is 1.41 long, which keeps the band's width. The floor of 0.7 holds the offset back once
  // the path turns more sharply than that, and avoids a division by zero where it doubles back.
  return (in + out) / std::max(1 + glm::dot(in, out), 0.7f);
}

Vec2 MitreOnPath(const std::vector<Vec2>& path, std::size_t i) {
  return Mitre(path[i == 0 ? 0 : i - 1], path[i], path[std::min(i + 1, path.size() - 1)]);
}

/// Cuts ears off a counterclockwise outline until nothing is left.
std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  // `misses` counts the corners refused in a row. Once a whole round yields no ear, the loop ends
  // with the triangles found so far, so an outline that crosses itself cannot keep it running. A
  // square gives two triangles, or six indices.
  for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    i %= left.size();
    const std::array ear{left[(i + left.size() - 1) % left.size()], left[i],
                         left[(i + 1) % left.size()]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    const auto inside = [&](int other) {
      const Vec2 p = outline[other];
      // Points that coincide with a corner of the ear do not block it, which also lets the ear's
      // own corners be in the list.
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    const float turn = Cross(b - a, c - b);
    // A corner that turns right cannot be an ear. One on a straight line is cut without the
    // search, as its triangle has no area.
    if (turn < 0 || (turn > 0 && std::ranges::any_of(left, inside))) {
      ++i;
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), ear.begin(), ear.end());
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    // `i` stays, since the next corner has moved into its place; the remainder at the top of the
    // loop covers the removal of the last one.
    misses = 0;
  }
  return triangles;
}

/// Where objects are drawn, for a canvas in the space of `drawer`.
std::vector<Vec2> PlacesOf(const std::vector<Ref<Object>>& objects, const Object& drawer) {
  // The renderer has already shifted the canvas by the drawer's smoothing, so it is taken off here
  // or it would count twice.
  const Vec2 own_offset = DrawnPosition(drawer) - drawer.position();
  std::vector<Vec2> places;
  for (const Object* object : objects) {
    if (!object) continue;
    places.push_back(Screen::Convert(DrawnPosition(*object), object->space(), drawer.space()) -
                     own_offset);
  }
  return places;
}

/// A plain band whose edges fade out over `feather`.
void Stroke(Canvas& canvas, const std::vector<Vec2>& path, float start_width, float end_width,
            float feather, Color color) {
  // The path needs at least two points, as `share` divides by their number less one. With a width
  // of 10 and a feather of 2, the colour is full up to 4 from the middle and gone at 6, so it is
  // at half strength at 5, the nominal edge. The width changes evenly from point to point, not by
  // distance as in `Ribbon`.
  const auto section = [&](std::size_t i) {
    const float share = static_cast<float>(i) / static_cast<float>(path.size() - 1);
    const float core = std::max(std::lerp(start_width, end_width, share) - feather, 0.0f) / 2;
    const Vec2 side = MitreOnPath(path, i);
    return std::array<Corner, 4>{{{path[i] - side * (core + feather), color.WithAlpha(0)},
                                  {path[i] - side * core, color},
                                  {path[i] + side * core, color},
                                  {path[i] + side * (core + feather), color.WithAlpha(0)}}};
  };
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto from = section(i - 1);
    const auto to = section(i);
    for (std::size_t k = 0; k < 3; ++k) {
      canvas.Quad(nullptr, {from[k], to[k], to[k + 1], from[k + 1]});
    }
  }
}

/// A band that shows a picture, again every `tile` units or (0) once from end to end.
void Ribbon(Canvas& canvas, const std::vector<Vec2>& path, const Line& line, const Patch& patch,
            float tile) {
  float length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  if (!(length > 0)) return;
  if (tile <= 0) tile = length;

  float start = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float end = start + glm::distance(path[i - 1], path[i]);
    // Cuts the segment wherever a new tile begins. With tiles of 40, a segment from 50 to 130
    // gives the pieces 50 to 80, 80 to 120 and 120 to 130. The first starts a quarter of the way
    // into the picture, so the pattern runs on round a bend.
    for (auto n = static_cast<int>(start / tile); static_cast<float>(n) * tile < end; ++n) {
      const float tile_start = static_cast<float>(n) * tile;
      const auto corner = [&](float along, float v) {
        const float share = (along - start) / (end - start);
        const float width = std::lerp(line.start_width, line.end_width, along / length);
        const Vec2 side = glm::mix(MitreOnPath(path, i - 1), MitreOnPath(path, i), share);
        return Corner{glm::mix(path[i - 1], path[i], share) + side * width * (v - 0.5f), line.color,
                      patch.At({(along - tile_start) / tile, v})};
      };
      const float from = std::max(start, tile_start);
      const float to = std::min(end, tile_start + tile);
      // Also skips segments of no length, for which `corner` would divide by zero.
      if (from >= to) continue;
      canvas.Quad(&patch, {corner(from, 0), corner(to, 0), corner(to, 1), corner(from, 1)});
    }
    start = end;
  }
}

/// A zigzag through `stops` that strays by up to `reach`.
std::vector<Vec2> Zigzag(const std::vector<Vec2>& stops, float reach, Random& random) {
  constexpr float kKinkSpacing = 40;
  std::vector<Vec2> path{stops.front()};
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const Vec2 way = stops[i] - stops[i - 1];
    // A stretch of 200 units gets 5 parts and so 4 kinks between its ends.
    const int kinks = std::clamp(static_cast<int>(glm::length(way) / kKinkSpacing), 2, 80);
    for (int k = 1; k < kinks; ++k) {
      // Shifting by at most a quarter of a part keeps the kinks in order along the way.
      const float share =
          (static_cast<float>(k) + random.Between(-0.25f, 0.25f)) / static_cast<float>(kinks);
      path.push_back(stops[i - 1] + way * share + LeftOf(way) * random.Between(-reach, reach));
    }
    path.push_back(stops[i]);
  }
  return path;
}

}  // namespace

Rectangle::Rectangle(Vec2 rectangle_size, std::vector<Color> shades, int draw_order)
    : size(rectangle_size), colors(std::move(shades)) {
  order = draw_order;
}

void Rectangle::Draw(Canvas& canvas) {
  if (colors.empty()) return;
  canvas.SetAdditive(additive);
  const Box box = Box::Around(size, pivot);
  // Three colours make two bands that meet at the middle one. A single colour still makes one
  // band, with the same colour at both edges.
  const std::size_t bands = std::max<std::size_t>(colors.size() - 1, 1);
  const auto height = [&](std::size_t i) {
    return std::lerp(box.max.y, box.min.y, static_cast<float>(i) / static_cast<float>(bands));
  };
  for (std::size_t i = 0; i < bands; ++i) {
    canvas.Rect(nullptr, {{box.min.x, height(i + 1)}, {box.max.x, height(i)}}, colors[i],
                colors[std::min(i + 1, colors.size() - 1)]);
  }
}

Polygon::Polygon(std::vector<Vec2> outline, Color top, Color bottom, int draw_order)
    : outline_(std::move(outline)), top_(top), bottom_(bottom) {
  order = draw_order;
  if (outline_.empty()) return;
  bounds_ = {outline_[0], outline_[0]};
  float area = 0;
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    bounds_ = {glm::min(bounds_.min, outline_[i]), glm::max(bounds_.max, outline_[i])};
    area += Cross(outline_[i], outline_[(i + 1) % outline_.size()]);
  }
  // A negative sum means a clockwise outline. `Triangulate` needs the other direction, and so does
  // `Draw`, which takes the left of each edge to be the inside.
  if (area < 0) std::ranges::reverse(outline_);
}

void Polygon::Draw(Canvas& canvas) {
  if (triangles_.empty()) triangles_ = Triangulate(outline_);
  const std::size_t count = outline_.size();
  const auto corner = [&](std::size_t i) {
    const Vec2 point = outline_[i % count];
    return Corner{point, Blend(bottom_, top_, (point.y - bounds_.min.y) / bounds_.size().y)};
  };
  for (std::size_t i = 0; i < triangles_.size(); i += 3) {
    canvas.Triangle(nullptr, corner(triangles_[i]), corner(triangles_[i + 1]),
                    corner(triangles_[i + 2]));
  }

  // A fringe one pixel wide round the outline fades to nothing and so smooths the edge.
  const float pixel = 1 / canvas.zoom();
  const auto faded = [&](std::size_t i) {
    const Corner inner = corner(i);
    // Adding `count` before taking 1 keeps the unsigned index from wrapping below zero; `corner`
    // brings it back into range.
    const Vec2 inward = Mitre(corner(i + count - 1).point, inner.point, corner(i + 1).point);
    return Corner{inner.point - inward * pixel, inner.color.WithAlpha(0)};
  };
  for (std::size_t i = 0; i < count; ++i) {
    canvas.Quad(nullptr, {corner(i), faded(i), faded(i + 1), corner(i + 1)});
  }
}

Line::Line(float width, std::string_view picture, int draw_order)
    : start_width(width), end_width(width) {
  order = draw_order;
  SetPicture(picture);
}

void Line::SetPicture(std::string_view path) {
  picture_ = path.empty() ? nullptr : pictures().Get(path);
}

void Line::Draw(Canvas& canvas) {
  const std::vector<Vec2> path = through.empty() ? points : PlacesOf(through, object());
  if (path.size() < 2) return;
  // These points are not relative to the object, so the placement that the renderer set is
  // dropped.
  if (!local || !through.empty()) canvas.Place({});
  canvas.SetAdditive(additive);
  if (!picture_) {
    Stroke(canvas, path, start_width, end_width, 1 / canvas.zoom(), color);
  } else if (const Vec2 own = picture_->size(); own.y > 0) {
    const Vec2 tile = own * (std::max(start_width, end_width) / own.y);
    const Patch* patch = canvas.PatchOf(*picture_, tile);
    if (patch) Ribbon(canvas, path, *this, *patch, tiled ? tile.x : 0);
  }
}

void Lightning::Draw(Canvas& canvas) {
  const std::vector<Vec2> stops = PlacesOf(through, object());
  if (stops.size() < 2) return;
  constexpr int kFramesPerFlicker = 3;
  // The seed holds for three frames, so the bolt keeps its shape that long and then jumps. The
  // last stop's x sets apart bolts that end in different places.
  Random random(game_clock().frame() / kFramesPerFlicker * 7919 + std::lround(stops.back().x));
  canvas.Place({});
  const std::vector<Vec2> path = Zigzag(stops, jaggedness, random);
  // The wide, soft glow goes down first and the white core over it, along the same path.
  Stroke(canvas, path, width * 1.9f, width * 1.9f, width, glow);
  Stroke(canvas, path, width, width, 1 / canvas.zoom(), {1, 1, 1, glow.a});
}

}  // namespace tavrinel
