/*
 * Delays samples by 256 and scales them by a gain replanned every 128, ahead of the peaks.
 */
#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrinel {

void Limiter::Process(std::span<float> samples) {
  for (float& sample : samples) {
    if (at_ % kBlock == 0) PlanBlock();
    gain_ += slope_;
    sample = std::exchange(delayed_[at_], sample) * gain_;
    at_ = (at_ + 1) % kDelay;
  }
}

void Limiter::PlanBlock() {
  constexpr float kRecovery = 0.01f;  // of the way back per block: about 150 ms
  float peak = kCeiling;
  for (const float sample : delayed_) peak = std::max(peak, std::abs(sample));
  // A peak of 1.8 gives 0.9 / 1.8 = 0.5; from there, quiet input leads to 0.505.
  const float target = std::min(kCeiling / peak, gain_ + (1 - gain_) * kRecovery);
  slope_ = (target - gain_) / kBlock;
}

}  // namespace tavrinel
