#include "engine/graphics/font.h"

#include <SDL_ttf.h>

#include <array>
#include <stdexcept>

#include "engine/graphics/surface.h"

namespace tavrinel {
namespace {

/// Measuring at one large size gives text the same shape at every density.
constexpr int kMeasuringSize = 1000;

int WidthOf(TTF_Font* face, std::array<Uint16, 4> letters) {
  int width = 0;
  TTF_SizeUNICODE(face, letters.data(), &width, nullptr);
  return width;
}

struct Metrics {
  Metrics(TTF_Font* face, char32_t letter) {
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, &advance);
  }
  int left = 0, top = 0, advance = 0;
};

/// The inked part of a rendered letter whose pen is at `pen`.
GlyphImage Cropped(const SDL_Surface& surface, Vec2 pen) {
  const auto ink = [&](int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  glm::ivec2 low{surface.w, surface.h};
  glm::ivec2 high{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (ink(x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return {};
  // A clear rim keeps the edges smooth when the letter is turned or scaled.
  GlyphImage glyph{Image(high.x - low.x + 3, high.y - low.y + 3), Vec2(low - 1) - pen};
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Uint8 value = ink(x, y);
      glyph.image.at(x - low.x + 1, y - low.y + 1) = {value, value, value, value};
    }
  }
  return glyph;
}

}  // namespace

struct Font::Faces {
  TTF_Font* measuring;
  TTF_Font* drawing;
};

Font::Font(std::string file) : file_(std::move(file)) {}

Font::~Font() {
  if (!faces_) return;
  TTF_CloseFont(faces_->measuring);
  TTF_CloseFont(faces_->drawing);
  TTF_Quit();
}

Font::Faces& Font::faces() {
  if (!faces_) {
    TTF_Init();
    const auto open = [this] {
      TTF_Font* face = TTF_OpenFont(file_.c_str(), kMeasuringSize);
      if (!face) throw std::runtime_error("cannot open the font " + file_);
      TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
      return face;
    };
    faces_ = std::make_unique<Faces>(Faces{open(), open()});
  }
  return *faces_;
}

float Font::Advance(char32_t letter, char32_t next) {
  const auto [entry, is_new] = advances_.try_emplace(std::uint64_t{letter} << 32 | next);
  if (!is_new) return entry->second;
  TTF_Font* face = faces().measuring;
  int advance = Metrics(face, letter).advance;
  // The typeface's own space is too narrow to part words that have an outline.
  if (letter == ' ') advance += kMeasuringSize / 12;
  // Letters are drawn one by one, so an "f" must not be measured as part of a ligature.
  if (next != 0 && letter != 'f' && std::max(letter, next) < 0xd800) {
    const auto first = static_cast<Uint16>(letter);
    const auto second = static_cast<Uint16>(next);
    TTF_SetFontKerning(face, 0);
    advance -= WidthOf(face, {first, second});
    TTF_SetFontKerning(face, 1);
    advance += WidthOf(face, {first, second});
  }
  return entry->second = static_cast<float>(advance) / kMeasuringSize;
}

float Font::CapHeight() {
  return static_cast<float>(Metrics(faces().measuring, 'H').top) / kMeasuringSize;
}

GlyphImage Font::Render(char32_t letter, int size, int outline) {
  TTF_Font* face = faces().drawing;
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, size);
  const Metrics metrics(face, letter);
  const Vec2 pen(std::max(-metrics.left, 0) + outline,
                 std::max(TTF_FontAscent(face), metrics.top) + outline);
  TTF_SetFontOutline(face, outline);
  const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
  return surface ? Cropped(*surface, pen) : GlyphImage{};
}

}  // namespace tavrinel
