#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/graphics/image.h"

namespace tavrinel {

/// One letter in white.
struct GlyphImage {
  Image image;
  /// From the pen on the baseline to the image's top left corner, y down.
  Vec2 offset{0, 0};
};

/// The game's typeface, opened on first use. Measures are for type of size 1.
class Font {
 public:
  explicit Font(std::string file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// How far the pen moves on from `letter` when `next` follows (0 at the end of a line).
  float Advance(char32_t letter, char32_t next);
  float CapHeight();
  /// A letter of a size in pixels, or the band of that half-width along its edge.
  GlyphImage Render(char32_t letter, int size, int outline);

 private:
  struct Faces;
  Faces& faces();

  std::string file_;
  std::unique_ptr<Faces> faces_;
  std::unordered_map<std::uint64_t, float> advances_;
};

Font& game_font();

}  // namespace tavrinel
