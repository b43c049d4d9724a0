/*
 * Lays text out when it is first needed and draws it in coats from back to front: shadow, outline,
 * then the letters. The layout is kept until the text or the style differs. For each draw a
 * short-lived helper picks the pixel size of the glyphs, and decides whether they can sit exactly
 * on the screen's pixels or must be scaled.
 */
#include "engine/widgets/label.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/text_layout.h"

namespace tavrinel {
namespace {

constexpr float kGreatestPixelSize = 400;

/// Draws a label's letters, one coat at a time.
class Lettering {
 public:
  Lettering(Canvas& canvas, const TextLayout& layout, Space space)
      : canvas_(canvas), layout_(layout) {
    // A label that grows or shrinks is drawn from few sizes, and from one while near its own.
    const float own_zoom = screen().ToPixels(space).x_axis.x;
    const float scale = canvas.zoom() / own_zoom;
    // Type of size 24 at an own zoom of 2 is drawn from 48-pixel glyphs at scale 0.9, and from
    // 96-pixel ones at 1.3.
    const float step = scale < 0.55f ? 0.5f : scale < 1.25f ? 1 : scale < 2.5f ? 2 : 4;
    pixel_size_ = std::clamp(std::round(layout.size * own_zoom * step), 2.0f, kGreatestPixelSize);

    const Affine& to_pixels = canvas.to_pixels();
    // The y axis is compared with a minus sign because pixels count downward and the label's units
    // upward. At the greatest size the glyph may have been clamped, so it has to be scaled.
    on_pixels_ = std::abs(to_pixels.x_axis.x / own_zoom - 1) < 1e-3f &&
                 std::abs(to_pixels.y_axis.y / own_zoom + 1) < 5e-3f &&
                 pixel_size_ < kGreatestPixelSize;
    pixel_ = on_pixels_ ? 1.0f / Vec2{to_pixels.x_axis.x, -to_pixels.y_axis.y}
                        : Vec2(layout.size / pixel_size_);
  }

  void Coat(float outline, Vec2 offset, Color top, Color bottom) const {
    // An outline above zero keeps at least one pixel, however small the label; zero asks for the
    // bare glyph.
    const auto outline_pixels =
        static_cast<int>(outline > 0 ? std::clamp(std::round(outline / pixel_.x), 1.0f, 64.0f) : 0);
    if (on_pixels_) offset = glm::round(offset / pixel_) * pixel_;
    for (const TextLayout::Letter& letter : layout_.letters) {
      const Patch& glyph =
          canvas_.atlas().GlyphOf(letter.code, static_cast<int>(pixel_size_), outline_pixels);
      // Turns the glyph's downward offset round: an offset of -10 and a height of 12 span -2 to 10
      // pixels about the pen.
      const Box ink{Vec2{glyph.offset.x, -glyph.offset.y - glyph.size.y} * pixel_,
                    Vec2{glyph.offset.x + glyph.size.x, -glyph.offset.y} * pixel_};
      // Shades from the baseline to the height of the capitals; what hangs below or rises above
      // keeps the end colour.
      const auto shade = [&](float y) {
        return Blend(bottom, top, std::clamp(y / layout_.cap_height, 0.0f, 1.0f));
      };
      const Vec2 pen = Snapped(letter.pen) + offset;
      canvas_.Rect(&glyph, {pen + ink.min, pen + ink.max}, shade(ink.max.y), shade(ink.min.y));
    }
  }

 private:
  /// On a whole pixel, if the label is upright and at its own size: that is what keeps it sharp.
  Vec2 Snapped(Vec2 point) const {
    if (!on_pixels_) return point;
    // Origin and pen are rounded apart: 10.4 and 5.3 give 10 + 5 = 15, where their sum would give
    // 16.
    const Affine& to_pixels = canvas_.to_pixels();
    // The letters keep their distances while the label moves.
    return to_pixels.InversePoint(glm::round(to_pixels.origin) +
                                  glm::round(to_pixels.Vector(point)));
  }

  Canvas& canvas_;
  const TextLayout& layout_;
  float pixel_size_;
  Vec2 pixel_;  // one pixel of a letter, in the label's units
  bool on_pixels_;
};

}  // namespace

Label::Label(std::string_view text, const TextStyle& text_style) : style(text_style), text_(text) {
  order = style.order;
}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layout_.reset();
}

void Label::SetNumber(long long number) { SetText(std::to_string(number)); }

std::optional<Box> Label::bounds() const { return layout().box; }

void Label::Draw(Canvas& canvas) {
  const TextLayout& text = layout();
  if (text.letters.empty()) return;
  const Lettering lettering(canvas, text, object().space());
  // Outline and shadow shrink with the text: if size 24 was fitted to 18, an outline of 4 becomes
  // 3.
  const float shrunk = text.size / style.size;
  const float outline = style.outline * shrunk;
  const auto plain = [&](float width, Vec2 offset, Color color) {
    // Fading the label's own colour fades its shadow and outline too.
    color.a *= style.color.a;
    lettering.Coat(width, offset, color, color);
  };
  if (style.shadow != Vec2{0, 0}) plain(outline, style.shadow * shrunk, style.shadow_color);
  if (outline > 0) plain(outline, {0, 0}, style.outline_color);
  lettering.Coat(0, {0, 0}, style.color,
                 style.bottom_color.value_or(style.color).WithAlpha(style.color.a));
}

const TextLayout& Label::layout() const {
  // `style` is public and can change without a call, so it is compared here; a new text drops the
  // layout itself.
  if (!layout_ || style != laid_out_style_) {
    layout_ = std::make_shared<TextLayout>(text_, style);
    laid_out_style_ = style;
  }
  return *layout_;
}

Label& AddLabel(Object& parent, std::string name, std::string_view text, const TextStyle& style,
                Vec2 position) {
  return parent.AddChild(std::move(name), position).Add<Label>(text, style);
}

}  // namespace tavrinel
