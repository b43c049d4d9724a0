#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace tavrinel {

/// Turns a stereo stream down just before it would clip, and slowly up again. It looks ahead, so it
/// never bends a wave; the price is a delay of three milliseconds.
class Limiter {
 public:
  static constexpr float kCeiling = 0.9f;
  /// The delay, in interleaved samples.
  static constexpr std::size_t kDelay = 256;

  /// Limits interleaved samples in place.
  void Process(std::span<float> samples);

 private:
  static constexpr std::size_t kBlock = kDelay / 2;

  /// Aims the gain at what suits both the block about to leave and the one after it.
  void PlanBlock();

  std::array<float, kDelay> delayed_{};
  std::size_t at_ = 0;
  float gain_ = 1;
  float slope_ = 0;
};

}  // namespace tavrinel
