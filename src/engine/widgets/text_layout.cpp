/*
 * Decodes UTF-8 text, breaks it into lines and gives each visible letter a pen position. Lines are
 * measured in units of the type size, so the constructor divides the style's width by the size and
 * multiplies the extent back. It settles the size by trial, then evens out wrapped lines at that
 * size, and only then places letters. Lines are views into the decoded string, which must outlive
 * them.
 */
#include "engine/widgets/text_layout.h"

#include <bit>

#include "engine/graphics/font.h"

namespace tavrinel {
namespace {

using Letters = std::u32string_view;

/// Bytes that are not UTF-8 read as question marks.
std::u32string Decode(std::string_view text) {
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    // The shift binds before the mask, so a lead of 0xc3 has length 2 and keeps 0x03; with 0xa9
    // next, the code becomes 0xe9.
    char32_t code = lead & 0x7f >> length;
    int read = 1;
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
      code = code << 6 | (text[at++] & 0x3f);
    }
    // A length of 1 is a continuation byte without a lead, and a sequence cut short has read fewer
    // bytes than its length; either gives one question mark.
    const bool sound = length == 0 || (length >= 2 && length <= 4 && read == length);
    if (code != '\r') letters += sound && code <= 0x10ffff ? code : U'?';
  }
  return letters;
}

float AdvanceAt(Letters line, std::size_t i) {
  return game_font().Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0);
}

float WidthOf(Letters line) {
  float width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAt(line, i);
  return width;
}

/// Breaks at line ends, and at the last space within `width` sizes unless that is 0.
std::vector<Letters> BreakLines(Letters text, float width) {
  std::vector<Letters> lines;
  // Running on to start == size() gives empty text, or text that ends in a line end, an empty last
  // line. So the result is never empty, which ExtentOf relies on when it takes 1 from the count.
  for (std::size_t start = 0; start <= text.size(); start += lines.back().size() + 1) {
    const Letters rest = text.substr(start, text.find(U'\n', start) - start);
    Letters line = width > 0 ? rest.substr(0, rest.find(U' ')) : rest;
    while (line.size() < rest.size()) {
      // Searching past the space after `line` adds one more word; a first word wider than `width`
      // stays whole.
      const Letters longer = rest.substr(0, rest.find(U' ', line.size() + 1));
      if (WidthOf(longer) > width) break;
      line = longer;
    }
    lines.push_back(line);
  }
  return lines;
}

/// The narrowest breaking into as many lines, which leaves no word alone on the last.
std::vector<Letters> Balanced(Letters text, std::vector<Letters> lines, float width) {
  constexpr float kNarrowing = 0.96f;
  // Each try is 4% narrower; a width of 0 ends this at once.
  while (lines.size() > 1 && (width *= kNarrowing) > 1) {
    std::vector<Letters> narrower = BreakLines(text, width);
    if (narrower.size() > lines.size()) break;
    lines = std::move(narrower);
  }
  return lines;
}

/// The size of the lines in type of size 1.
Vec2 ExtentOf(const std::vector<Letters>& lines, float line_spacing) {
  float width = 0;
  for (const Letters line : lines) width = std::max(width, WidthOf(line));
  return {width, 1 + static_cast<float>(lines.size() - 1) * line_spacing};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : size(style.size) {
  const std::u32string codes = Decode(text);
  std::vector<Letters> lines;
  Vec2 extent;
  // In steps, so that labels share the sizes of their letters.
  constexpr float kShrinkStep = 0.95f;
  for (;; size *= kShrinkStep) {
    lines = BreakLines(codes, style.wrap ? style.width / size : 0);
    extent = ExtentOf(lines, style.line_spacing) * size;
    const bool too_wide = style.width > 0 && extent.x > style.width;
    const bool too_high = style.height > 0 && extent.y > style.height;
    // Below size 1 it gives up, whether or not the text fits.
    if ((!too_wide && !too_high) || size < 1) break;
  }
  if (style.wrap) {
    lines = Balanced(codes, std::move(lines), style.width / size);
    extent = ExtentOf(lines, style.line_spacing) * size;
  }

  const float pivot = style.align == Align::kLeft ? 0 : style.align == Align::kCenter ? 0.5f : 1;
  box = Box::Around(extent, {pivot, 0.5f});
  cap_height = game_font().CapHeight() * size;
  line_count = static_cast<int>(lines.size());
  // For one line this is -cap_height / 2, which centres capitals on the origin.
  float baseline = (extent.y - size - cap_height) / 2;
  for (const Letters line : lines) {
    float x = -WidthOf(line) * size * pivot;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] > ' ') letters.push_back({line[i], {x, baseline}});
      x += AdvanceAt(line, i) * size;
    }
    baseline -= size * style.line_spacing;
  }
}

}  // namespace tavrinel
