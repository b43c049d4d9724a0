#pragma once

#include <array>

#include "engine/graphics/atlas.h"
#include "engine/graphics/drawable.h"

namespace tavrinel {

/// A corner of something drawn, in the canvas's present units.
struct Corner {
  Vec2 point;
  Color color;
  Vec2 uv{0, 0};
};

/// What a `Drawable` draws on: it turns shapes in local units into batches of triangles.
class Canvas {
 public:
  Canvas(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}

  /// Takes on what an object hands down; points are then in its space.
  void Begin(const DrawState& state);
  /// From now on points are in the units that `to_space` maps into the object's space.
  void Place(const Affine& to_space) { to_pixels_ = state_.to_pixels * to_space; }
  void SetAdditive(bool additive) { additive_ = additive; }

  Atlas& atlas() const { return atlas_; }
  const Affine& to_pixels() const { return to_pixels_; }
  /// Pixels to one of the present units.
  float zoom() const;
  /// The picture for being shown at `size` in the present units; null if it is missing.
  const Patch* PatchOf(const Picture& picture, Vec2 size);

  /// Without a patch the shape is plain.
  void Triangle(const Patch* patch, const Corner& a, const Corner& b, const Corner& c);
  /// The corners go round the shape.
  void Quad(const Patch* patch, const std::array<Corner, 4>& corners);
  /// Shows `part` of a patch (0 to 1 from its bottom left) in `box`.
  void Rect(const Patch* patch, const Box& box, Color top, Color bottom,
            const Box& part = {{0, 0}, {1, 1}});

 private:
  Vertex ToVertex(const Corner& corner) const;
  void Add(const Patch* patch, std::initializer_list<Vertex> vertices);

  Atlas& atlas_;
  DrawList& list_;
  DrawState state_;
  Affine to_pixels_;
  bool additive_ = false;
};

/// The colour `share` of the way from one to another.
Color Blend(Color from, Color to, float share);

/// Where an object is drawn in its space, between fixed steps too.
Vec2 DrawnPosition(const Object& object);

}  // namespace tavrinel
