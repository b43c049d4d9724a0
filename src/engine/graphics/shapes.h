#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/pictures.h"

namespace tavrinel {

/// A size that covers the screen in either space, whatever the window's shape.
inline constexpr Vec2 kWholeScreen{2000, 2000};

/// A plain rectangle, or one shaded from top to bottom.
class Rectangle : public Drawable {
 public:
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  /// Evenly spaced, from the top down.
  std::vector<Color> colors;
  bool additive = false;

  Rectangle(Vec2 rectangle_size, Color color, int draw_order = 0)
      : Rectangle(rectangle_size, std::vector{color}, draw_order) {}
  Rectangle(Vec2 rectangle_size, Color top, Color bottom, int draw_order = 0)
      : Rectangle(rectangle_size, std::vector{top, bottom}, draw_order) {}
  Rectangle(Vec2 rectangle_size, std::vector<Color> shades, int draw_order = 0);

  std::optional<Box> bounds() const override { return Box::Around(size, pivot); }
  void Draw(Canvas& canvas) override;
};

/// A filled outline that does not cross itself, with smooth edges, shaded from top to bottom.
class Polygon : public Drawable {
 public:
  Polygon(std::vector<Vec2> outline, Color color, int draw_order = 0)
      : Polygon(std::move(outline), color, color, draw_order) {}
  Polygon(std::vector<Vec2> outline, Color top, Color bottom, int draw_order = 0);

  std::optional<Box> bounds() const override { return bounds_; }
  void Draw(Canvas& canvas) override;

 private:
  std::vector<Vec2> outline_;  // counterclockwise
  std::vector<int> triangles_;
  Box bounds_;
  Color top_;
  Color bottom_;
};

/// A band through a list of points.
class Line : public Drawable {
 public:
  std::vector<Vec2> points;
  /// When not empty, the line runs through those of these objects that still exist, where they are
  /// drawn, and `points` is not used.
  std::vector<Ref<Object>> through;
  /// `points` are relative to the object rather than positions in its space.
  bool local = false;
  float start_width;
  float end_width;
  Color color;
  bool additive = false;
  /// Repeats the picture in its own proportions in place of stretching it from end to end.
  bool tiled = false;

  /// The picture runs along the line from its left to its right; without one the line is plain.
  explicit Line(float width = 4, std::string_view picture = {}, int draw_order = 0);

  void SetPicture(std::string_view path);

  void Draw(Canvas& canvas) override;

 private:
  PictureRef picture_;
};

/// A flickering bolt of lightning through a list of objects.
class Lightning : public Drawable {
 public:
  /// Those that no longer exist are left out.
  std::vector<Ref<Object>> through;
  Color glow = Color::Hex(0x6cc8ff);
  float width = 7;
  /// How far it strays from the straight way.
  float jaggedness = 16;

  explicit Lightning(int draw_order = 0) { order = draw_order; }

  void Draw(Canvas& canvas) override;
};

}  // namespace tavrinel
