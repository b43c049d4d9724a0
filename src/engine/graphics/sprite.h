#pragma once

#include <string_view>

#include "engine/graphics/drawable.h"
#include "engine/graphics/pictures.h"

namespace tavrinel {

/// Widths of the edges of a picture that keep their size when it is stretched.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Border All(float width) { return {width, width, width, width}; }
  static constexpr Border Sides(float width) { return {width, 0, width, 0}; }
  bool operator==(const Border&) const = default;
};

/// Shows a picture.
class Sprite : public Drawable {
 public:
  /// Multiplies the picture's colours.
  Color color;
  /// The point of the picture that lies on the object: (0, 0) is bottom left, (1, 1) top right.
  Vec2 pivot{0.5f, 0.5f};
  /// Mirrors it about the pivot.
  bool flip_x = false;
  bool flip_y = false;
  /// Adds its light to what is behind it.
  bool additive = false;
  /// Makes it a nine-slice.
  Border border;
  /// Repeats the picture over its size in place of stretching it.
  bool tiled = false;
  /// How much of it is shown, from the left and from the bottom.
  Vec2 fill{1, 1};

  /// An empty path shows nothing.
  explicit Sprite(std::string_view path = {}, int draw_order = 0);

  Sprite& SetPicture(std::string_view path);
  Sprite& SetPicture(PictureRef picture);
  const PictureRef& picture() const { return picture_; }
  /// The picture's path; empty without one.
  std::string_view path() const;

  /// Its own size, or else that of the picture.
  Vec2 size() const;
  Sprite& SetSize(Vec2 size);

  // For building in one expression.
  Sprite& SetColor(Color value) { return color = value, *this; }
  Sprite& SetPivot(Vec2 value) { return pivot = value, *this; }
  Sprite& SetFlipX(bool value = true) { return flip_x = value, *this; }
  Sprite& SetAdditive(bool value = true) { return additive = value, *this; }
  Sprite& SetSliced(Vec2 size, Border edges) { return border = edges, SetSize(size); }
  Sprite& SetTiled(Vec2 size) { return tiled = true, SetSize(size); }

  std::optional<Box> bounds() const override;
  void Draw(Canvas& canvas) override;

 private:
  PictureRef picture_;
  std::optional<Vec2> size_;
};

/// Makes a child of `parent` that shows a picture.
Sprite& AddSprite(Object& parent, std::string name, std::string_view path, Vec2 position = {0, 0},
                  int order = 0);

}  // namespace tavrinel
