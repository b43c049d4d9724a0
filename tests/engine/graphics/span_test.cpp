/*
 * Checks PaintSpan against a slow, plain calculation of the same pixels and against a texture
 * fenced in by another colour. The first test paints random spans over a noise texture and
 * compares each pixel, including those just outside the span. The second feeds in places and steps
 * far beyond the texture, and any red in the result gives away a read outside it.
 */
#include "engine/graphics/span.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/random.h"

namespace tavrinel {
namespace {

constexpr int kSide = 16;
constexpr Pixel kBehind{40, 120, 250, 255};

glm::vec4 Channels(Pixel p) { return {p.r, p.g, p.b, p.a}; }

/// Bands of clear, opaque and translucent noise.
Image Noise(Random& random) {
  Image image(kSide, kSide);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Rows 0 to 3 are clear, 4 to 9 opaque and the last six translucent.
    const float alpha = i < 4 * kSide ? 0 : i < 10 * kSide ? 255 : random.Between(0.0f, 255.0f);
    // No channel exceeds alpha, because colours are stored already multiplied by it. The blending
    // below relies on that.
    const auto channel = [&] { return static_cast<std::uint8_t>(random.Between(0.0f, alpha)); };
    image.pixels[i] = {channel(), channel(), channel(), static_cast<std::uint8_t>(alpha)};
  }
  return image;
}

// The reference mixes the four texels around the place, multiplies by the tint and lays the result
// over kBehind. The front is not multiplied by its alpha again. A tint with alpha 0 therefore
// keeps the whole background and adds its colour, up to 255.
glm::vec4 PlainlyWorkedOut(const PixelSpan& span, const Image& texture, float x) {
  const Vec2 place = span.place + span.place_step * x;
  const glm::ivec2 texel(place);
  const auto along = [&](int y) {
    return glm::mix(Channels(texture.at(texel.x, y)), Channels(texture.at(texel.x + 1, y)),
                    glm::fract(place.x));
  };
  const glm::vec4 front = glm::mix(along(texel.y), along(texel.y + 1), glm::fract(place.y)) *
                          (span.tint + span.tint_step * x) / 255.0f;
  return glm::min(front + Channels(kBehind) * (1 - front.a / 255), 255.0f);
}

TEST(PixelSpan, OfAnyLengthAndDirectionIsFilteredTintedAndBlendedAndSparesItsNeighbours) {
  Random random(1);
  const Image texture = Noise(random);
  const Texels texels{texture.pixels.data(), kSide, kSide};
  const auto anywhere = [&] {
    // Up to 14.9 the texel to the right and the one below are at most 15, the last of the texture,
    // so the reference never reads past it.
    return Vec2{random.Between(0.1f, 14.9f), random.Between(0.1f, 14.9f)};
  };
  const glm::vec4 tints[][2] = {
      {glm::vec4(255), {}}, {{200, 90, 30, 0}, {}}, {{90, 90, 250, 250}, {5, -5, -9, -3}}};

  for (int trial = 0; trial < 900; ++trial) {
    // Lengths run from 1 to 13 and tints take turns by three, so every 39 trials cover each
    // pairing.
    const int length = trial % 13 + 1;
    const Vec2 from = anywhere();
    // One spare pixel lies before the span and three behind it, all of which must keep their
    // colour.
    std::vector<Pixel> row(length + 4, kBehind);
    const PixelSpan span{&row[1],
                         length,
                         tints[trial % 3][0],
                         tints[trial % 3][1],
                         from,
                         (anywhere() - from) / static_cast<float>(length)};
    PaintSpan(span, &texels);

    for (int x = -1; x < length + 3; ++x) {
      if (x < 0 || x >= length) {
        ASSERT_EQ(row[x + 1], kBehind) << "trial " << trial << " at " << x;
      } else {
        const glm::vec4 expected = PlainlyWorkedOut(span, texture, static_cast<float>(x));
        // The distance of 6 leaves room for rounding in the painted bytes.
        ASSERT_LT(glm::distance(Channels(row[x + 1]), expected), 6)
            << "trial " << trial << " at " << x;
      }
    }
  }
}

// The sliver of a triangle can give any place at all.
TEST(PixelSpan, NeverReadsOutsideItsTexture) {
  constexpr Pixel kInside{0, 255, 0, 255};
  // The texture is the nine green pixels in the middle, with ten red ones before and eleven after.
  std::vector<Pixel> memory(30, Pixel{255, 0, 0, 255});
  std::fill_n(&memory[10], 9, kInside);
  const Texels texels{&memory[10], 3, 3};
  // Besides far-off values these include the last texel, 2, whose right neighbour is already
  // outside, and a value that is no number.
  constexpr float kWild[] = {-1e30f, -0.7f, 0.4f,
                             2,      1e30f, std::numeric_limits<float>::quiet_NaN()};
  for (const float place : kWild) {
    for (const float step : kWild) {
      std::vector<Pixel> row(7, kBehind);
      PaintSpan({row.data(), 7, glm::vec4(255), {}, Vec2(place), Vec2(step)}, &texels);
      EXPECT_EQ(row, std::vector(7, kInside)) << place << " by " << step;
    }
  }
}

}  // namespace
}  // namespace tavrinel
