// The software painter's inner loop. It works on four pixels at a time, in the compiler's portable
// vector types.

#include "engine/graphics/span.h"

#include <array>
#include <cstring>

namespace tavrinel {
namespace {

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Longs = std::int64_t __attribute__((vector_size(16)));
/// Two 16-bit lanes for each pixel.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using SignedLanes = std::int16_t __attribute__((vector_size(16)));

constexpr Floats kOffsets{0, 1, 2, 3};

/// Four pixels, with room above each channel for a product.
struct Four {
  Lanes red_blue;
  Lanes green_alpha;
};

Four Split(Ints pixels) { return {Lanes(pixels) & 255, Lanes(pixels) >> 8}; }

Lanes InBothLanes(Ints value) { return Lanes(value | value << 16); }

Lanes Product(Lanes a, Lanes b) {
  const Lanes product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

Four Mix(const Four& from, const Four& to, Lanes share_of_256) {
  const auto mix = [&](Lanes a, Lanes b) { return ((a << 8) + (b - a) * share_of_256) >> 8; };
  return {mix(from.red_blue, to.red_blue), mix(from.green_alpha, to.green_alpha)};
}

/// The whole parts of a value at the four pixels from `first`, kept within 0 and `most`.
Ints Ramp(float start, float step, float first, float most) {
  Floats value = start + step * (first + kOffsets);
  value = value > 0 ? value : Floats{};
  value = value < most ? value : most + Floats{};
  return __builtin_convertvector(value, Ints);
}

Four TintAt(const PixelSpan& span, float first) {
  const auto channel = [&](int i) { return Ramp(span.tint[i], span.tint_step[i], first, 255); };
  return {Lanes(channel(0) | channel(2) << 16), Lanes(channel(1) | channel(3) << 16)};
}

/// Filters a texture at four pixels, and tells whether anything shows there.
bool Sample(const Texels& texture, const PixelSpan& span, float first, Four& texels) {
  const auto ramp = [&](int axis, int side) {
    return Ramp(span.place[axis] * 256 + 0.5f, span.place_step[axis] * 256, first,
                static_cast<float>((side - 1) * 256 - 1));
  };
  const Ints u = ramp(0, texture.width);
  const Ints v = ramp(1, texture.height);
  const Ints index = (v >> 8) * texture.width + (u >> 8);

  // Each texel is fetched together with its right-hand neighbour.
  const auto pairs = [&](const Pixel* row, int lane) {
    std::int64_t one = 0, other = 0;
    std::memcpy(&one, row + index[lane], sizeof one);
    std::memcpy(&other, row + index[lane + 1], sizeof other);
    return Ints(Longs{one, other});
  };
  const Pixel* upper = texture.pixels;
  const Pixel* lower = upper + texture.width;
  const Ints upper_a = pairs(upper, 0), upper_b = pairs(upper, 2);
  const Ints lower_a = pairs(lower, 0), lower_b = pairs(lower, 2);
  const auto any = Longs(upper_a | upper_b | lower_a | lower_b);
  if ((any[0] | any[1]) == 0) return false;

  const auto across = [share = InBothLanes(u & 255)](Ints a, Ints b) {
    return Mix(Split(__builtin_shufflevector(a, b, 0, 2, 4, 6)),
               Split(__builtin_shufflevector(a, b, 1, 3, 5, 7)), share);
  };
  texels = Mix(across(upper_a, upper_b), across(lower_a, lower_b), InBothLanes(v & 255));
  return true;
}

void BlendOver(Pixel* pixels, const Four& front) {
  Ints stored;
  std::memcpy(&stored, pixels, sizeof stored);
  const Four back = Split(stored);
  const Lanes clear = 255 - InBothLanes(Ints(front.green_alpha) >> 16);
  const auto over = [&](Lanes a, Lanes b) {
    const auto sum = SignedLanes(a + Product(b, clear));
    return Lanes(sum < 255 ? sum : 255 + SignedLanes{});
  };
  stored =
      Ints(over(front.red_blue, back.red_blue) | over(front.green_alpha, back.green_alpha) << 8);
  std::memcpy(static_cast<void*>(pixels), &stored, sizeof stored);
}

}  // namespace

[[gnu::flatten]] void PaintSpan(const PixelSpan& shared_span, const Texels* texture) {
  const PixelSpan span = shared_span;  // which the writes to the pixels cannot be taken to change
  const bool shaded = span.tint_step != glm::vec4(0);
  const bool tinted =
      shaded || std::min({span.tint.r, span.tint.g, span.tint.b, span.tint.a}) < 255;
  const Four even_tint = TintAt(span, 0);

  for (int x = 0; x < span.length; x += 4) {
    const auto first = static_cast<float>(x);
    Four front{};
    if (texture && !Sample(*texture, span, first, front)) continue;
    if (!texture || tinted) {
      const Four tint = shaded ? TintAt(span, first) : even_tint;
      front = texture ? Four{Product(front.red_blue, tint.red_blue),
                             Product(front.green_alpha, tint.green_alpha)}
                      : tint;
    }
    if (const int left = span.length - x; left >= 4) {
      BlendOver(span.pixels + x, front);
    } else {
      std::array<Pixel, 4> tail;
      std::copy_n(span.pixels + x, left, tail.begin());
      BlendOver(tail.data(), front);
      std::copy_n(tail.begin(), left, span.pixels + x);
    }
  }
}

}  // namespace tavrinel
