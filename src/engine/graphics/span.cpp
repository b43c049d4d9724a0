// The software painter's inner loop. It works on four pixels at a time, in the compiler's portable
// vector types.

#include "engine/graphics/span.h"

#include <array>
#include <cstring>
#include <utility>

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

/// The tint of the four pixels from `first`.
Four TintAt(const PixelSpan& span, int first) {
  const auto channel = [&](int i) {
    Floats value = span.tint[i] + span.tint_step[i] * (static_cast<float>(first) + kOffsets);
    value = value > 0 ? value : Floats{};
    return __builtin_convertvector(value < 255 ? value : 255 + Floats{}, Ints);
  };
  return {Lanes(channel(0) | channel(2) << 16), Lanes(channel(1) | channel(3) << 16)};
}

/// A span's way along one side of a texture, in 65536ths of a texel. It stays inside the texture.
struct Walk {
  Walk(float start, float start_step, int length, int side) {
    // Half of the finest share: it rounds, and keeps rounding errors off the texture's edges.
    static constexpr float kHair = 1.0f / 512;
    const auto within = [most = static_cast<float>(side - 1) - kHair](float place) {
      return std::min(most, std::max(kHair, place + kHair)) * 65536;
    };
    const auto steps = static_cast<float>(std::max(length - 1, 1));
    const float from = within(start);
    at = static_cast<int>(from);
    step = static_cast<int>((within(start + start_step * steps) - from) / steps);
    const auto low_bits = [](int number) { return static_cast<std::uint16_t>(number); };
    fractions = low_bits(at) + low_bits(step) * Lanes{0, 0, 1, 1, 2, 2, 3, 3};
    fractions_step = low_bits(step) * (4 + Lanes{});
  }

  /// How far past their texels the next four pixels lie, in 256ths.
  Lanes NextShares() { return std::exchange(fractions, fractions + fractions_step) >> 8; }
  std::ptrdiff_t NextTexel() { return std::exchange(at, at + step) >> 16; }

  int at, step;
  Lanes fractions, fractions_step;
};

/// Filters a texture along a span.
class Sampler {
 public:
  Sampler(const Texels& texture, const PixelSpan& span)
      : texture_(texture),
        u_(span.place.x, span.place_step.x, span.length, texture.width),
        v_(span.place.y, span.place_step.y, span.length, texture.height) {}

  /// Gives the next `count` pixels, up to four, and tells whether anything shows there.
  bool Next(int count, Four& texels) {
    const auto next = [&](int lane) {
      return texture_.pixels +
             (lane < count ? v_.NextTexel() * texture_.width + u_.NextTexel() : 0);
    };
    const std::array places{next(0), next(1), next(2), next(3)};
    // Each texel is fetched together with its right-hand neighbour.
    const auto pairs = [&](int lane, int offset) {
      std::int64_t one = 0, other = 0;
      std::memcpy(&one, places[lane] + offset, sizeof one);
      std::memcpy(&other, places[lane + 1] + offset, sizeof other);
      return Ints(Longs{one, other});
    };
    const Ints upper_a = pairs(0, 0), upper_b = pairs(2, 0);
    const Ints lower_a = pairs(0, texture_.width), lower_b = pairs(2, texture_.width);
    const Lanes right = u_.NextShares();
    const Lanes down = v_.NextShares();
    const auto any = Longs(upper_a | upper_b | lower_a | lower_b);
    if ((any[0] | any[1]) == 0) return false;

    const auto across = [&](Ints a, Ints b) {
      return Mix(Split(__builtin_shufflevector(a, b, 0, 2, 4, 6)),
                 Split(__builtin_shufflevector(a, b, 1, 3, 5, 7)), right);
    };
    texels = Mix(across(upper_a, upper_b), across(lower_a, lower_b), down);
    return true;
  }

 private:
  Texels texture_;
  Walk u_, v_;
};

void BlendOver(Pixel* pixels, const Four& front) {
  Four result = front;
  const Lanes clear = 255 - InBothLanes(Ints(front.green_alpha) >> 16);
  if ((Longs(clear)[0] | Longs(clear)[1]) != 0) {
    Ints stored;
    std::memcpy(&stored, pixels, sizeof stored);
    const Four back = Split(stored);
    const auto over = [&](Lanes a, Lanes b) {
      const auto sum = SignedLanes(a + Product(b, clear));
      const SignedLanes white = 255 + SignedLanes{};
      return Lanes(sum < white ? sum : white);
    };
    result = {over(front.red_blue, back.red_blue), over(front.green_alpha, back.green_alpha)};
  }
  const Lanes joined = result.red_blue | result.green_alpha << 8;
  std::memcpy(static_cast<void*>(pixels), &joined, sizeof joined);
}

/// Blends over a span what `next(x, count, front)` gives, wherever it returns true.
template <class Source>
void BlendAlong(const PixelSpan& span, const Source& next) {
  Four front{};
  int x = 0;
  for (; x + 4 <= span.length; x += 4) {
    if (next(x, 4, front)) BlendOver(span.pixels + x, front);
  }
  const int left = span.length - x;
  if (left == 0 || !next(x, left, front)) return;
  // Only the last one to three pixels are touched, since those beyond may be another thread's.
  Pixel* const rest = span.pixels + x;
  std::array<Pixel, 4> tail{rest[0], rest[left / 2], rest[left - 1]};
  BlendOver(tail.data(), front);
  rest[left - 1] = tail[left - 1];
  rest[left / 2] = tail[left / 2];
  rest[0] = tail[0];
}

}  // namespace

[[gnu::flatten]] void PaintSpan(const PixelSpan& shared_span, const Texels* texture) {
  const PixelSpan span = shared_span;  // which the writes to the pixels cannot be taken to change
  const bool shaded = span.tint_step != glm::vec4(0);
  if (!texture) {
    BlendAlong(span, [&, even = TintAt(span, 0)](int x, int /*count*/, Four& front) {
      front = shaded ? TintAt(span, x) : even;
      return true;
    });
    return;
  }

  Sampler sampler(*texture, span);
  if (!shaded && glm::all(glm::greaterThanEqual(span.tint, glm::vec4(255)))) {
    BlendAlong(span, [&](int /*x*/, int count, Four& front) { return sampler.Next(count, front); });
    return;
  }
  BlendAlong(span, [&, even = TintAt(span, 0)](int x, int count, Four& front) {
    if (!sampler.Next(count, front)) return false;
    const Four tint = shaded ? TintAt(span, x) : even;
    front = {Product(front.red_blue, tint.red_blue), Product(front.green_alpha, tint.green_alpha)};
    return true;
  });
}

}  // namespace tavrinel
