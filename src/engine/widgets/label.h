#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/drawable.h"

namespace tavrinel {

struct TextLayout;

/// Which end of the lines lies on the object.
enum class Align { kLeft, kCenter, kRight };

/// How a label looks, in its object's units.
struct TextStyle {
  /// Height of the type; capitals are about three quarters of it.
  float size = 24;
  Color color;
  /// Shades the letters down to this colour.
  std::optional<Color> bottom_color;
  float outline = 0;
  Color outline_color = Color::Hex(0x5a2d0c);
  /// Offset of a shadow, such as (0, -2).
  Vec2 shadow{0, 0};
  Color shadow_color = Color::Hex(0x5a2d0c);
  Align align = Align::kCenter;
  /// The text shrinks to fit these; 0 sets no limit.
  float width = 0;
  float height = 0;
  /// Breaks lines at `width` before shrinking.
  bool wrap = false;
  /// From line to line, in sizes.
  float line_spacing = 1.15f;
  int order = 0;

  bool operator==(const TextStyle&) const = default;
};

/// Shows UTF-8 text, centred vertically on its object. Setting text costs nothing until it is
/// drawn.
class Label : public Drawable {
 public:
  /// May be changed at any time, but for its `order`, which the label takes once.
  TextStyle style;

  explicit Label(std::string_view text = {}, const TextStyle& text_style = {});

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(long long number);

  /// The box of the text as wrapped and shrunk.
  std::optional<Box> bounds() const override;
  void Draw(Canvas& canvas) override;

 private:
  const TextLayout& layout() const;

  std::string text_;
  mutable std::shared_ptr<const TextLayout> layout_;
  mutable TextStyle laid_out_style_;
};

/// Makes a child of `parent` that shows text.
Label& AddLabel(Object& parent, std::string name, std::string_view text, const TextStyle& style,
                Vec2 position = {0, 0});

}  // namespace tavrinel
