/*
 * Turns a picture into rectangles on the canvas. `Draw` describes each axis with a `Cuts`, whose
 * `ForEachSpan` splits it into tiles or into border, middle and border, and draws one rectangle
 * for each pair of an upright and a sideways span. Lengths run from the bottom left until `Draw`
 * shifts them by the pivot and mirrors them.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/canvas.h"

namespace tavrinel {
namespace {

/// Along one axis: a stretch of the sprite, and the share of the picture shown on it.
struct Span {
  float from, to;
  float picture_from, picture_to;
};

/// How a sprite is cut up along one axis.
struct Cuts {
  float length;
  float picture_length;
  float first_border;
  float last_border;
  bool tiled;
  float fill;

  template <class Visit>
  void ForEachSpan(const Visit& visit) const {
    const float end = length * fill;
    const auto cropped = [&](Span span) {
      // Also drops spans of no length, so a sprite without borders comes out as its middle alone.
      if (span.from >= std::min(span.to, end)) return;
      if (span.to > end) {
        // The picture is cut along with the span, not squeezed: a span from 0 to 100 that ends at
        // 25 shows the first quarter of its share.
        const float share = (end - span.from) / (span.to - span.from);
        span = {span.from, end, span.picture_from,
                std::lerp(span.picture_from, span.picture_to, share)};
      }
      visit(span);
    };
    if (tiled) {
      // A picture 40 long on a length of 100 gives tiles at 0, 40 and 80, the last cut to its
      // first half. Borders play no part here.
      for (int i = 0; static_cast<float>(i) * picture_length < end; ++i) {
        const auto tile = static_cast<float>(i);
        cropped({tile * picture_length, (tile + 1) * picture_length, 0, 1});
      }
      return;
    }
    // Borders that do not fit shrink together.
    const float borders = first_border + last_border;
    const float squeeze = borders > length ? length / borders : 1;
    // The picture's shares use the full border widths, so squeezed borders still show all of their
    // art. Two borders of 30 on a length of 40 become 20 each and leave no middle.
    const Span middle{first_border * squeeze, length - last_border * squeeze,
                      first_border / picture_length, 1 - last_border / picture_length};
    cropped({0, middle.from, 0, middle.picture_from});
    cropped(middle);
    cropped({middle.to, length, middle.picture_to, 1});
  }
};

}  // namespace

Sprite::Sprite(std::string_view path, int draw_order) {
  order = draw_order;
  SetPicture(path);
}

Sprite& Sprite::SetPicture(std::string_view path) {
  if (path.empty()) return SetPicture(PictureRef());
  return path == this->path() ? *this : SetPicture(pictures().Get(path));
}

Sprite& Sprite::SetPicture(PictureRef picture) {
  picture_ = std::move(picture);
  return *this;
}

std::string_view Sprite::path() const { return picture_ ? picture_->path() : std::string_view(); }

Vec2 Sprite::size() const { return size_ ? *size_ : picture_ ? picture_->size() : Vec2{0, 0}; }

Sprite& Sprite::SetSize(Vec2 size) {
  size_ = size;
  return *this;
}

std::optional<Box> Sprite::bounds() const {
  // Mirroring about the pivot covers the same box as an unflipped sprite with the opposite pivot.
  // `fill` does not shrink it.
  return Box::Around(size(), {flip_x ? 1 - pivot.x : pivot.x, flip_y ? 1 - pivot.y : pivot.y});
}

void Sprite::Draw(Canvas& canvas) {
  if (!picture_ || color.a <= 0) return;
  const Vec2 whole = size();
  const Vec2 own = picture_->size();
  // Tiles and borders are drawn at the picture's own scale, so the patch is asked for at that
  // size.
  const Patch* patch = canvas.PatchOf(*picture_, tiled || border != Border{} ? own : whole);
  if (!patch) return;

  canvas.SetAdditive(additive);
  const Vec2 mirror{flip_x ? -1 : 1, flip_y ? -1 : 1};
  const Vec2 origin = whole * pivot;
  const Cuts across{whole.x, own.x, border.left, border.right, tiled, fill.x};
  const Cuts up{whole.y, own.y, border.bottom, border.top, tiled, fill.y};
  up.ForEachSpan([&](const Span& y) {
    across.ForEachSpan([&](const Span& x) {
      // A flip swaps the box's corners while the picture's shares keep their order.
      const Box box{(Vec2{x.from, y.from} - origin) * mirror, (Vec2{x.to, y.to} - origin) * mirror};
      canvas.Rect(patch, box, color, color,
                  {{x.picture_from, y.picture_from}, {x.picture_to, y.picture_to}});
    });
  });
}

Sprite& AddSprite(Object& parent, std::string name, std::string_view path, Vec2 position,
                  int order) {
  return parent.AddChild(std::move(name), position).Add<Sprite>(path, order);
}

}  // namespace tavrinel
