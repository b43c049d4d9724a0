#pragma once

#include <cstdint>

namespace tavrinel {

/// Seconds that every frame lasts, whatever the display.
inline constexpr float kFrameTime = 1.0f / 60;

/// Seconds that every fixed step lasts.
inline constexpr float kFixedStep = 0.02f;

/// Game time. It counts in whole ticks, so frames and fixed steps never drift apart.
class Clock {
 public:
  /// Seconds of game time since the start.
  double now() const { return static_cast<double>(frame_) / 60; }
  std::int64_t frame() const { return frame_; }

  /// How far this frame lies between the last fixed step and the next, from 0 to 1.
  float step_fraction() const { return static_cast<float>(ticks_owed_) / kTicksPerStep; }

  /// Starts the next frame and tells whether a fixed step falls in it.
  bool Advance() {
    ++frame_;
    ticks_owed_ += kTicksPerFrame;
    if (ticks_owed_ < kTicksPerStep) return false;
    ticks_owed_ -= kTicksPerStep;
    return true;
  }

 private:
  static constexpr int kTicksPerFrame = 5;
  static constexpr int kTicksPerStep = 6;

  std::int64_t frame_ = 0;
  int ticks_owed_ = 0;
};

const Clock& game_clock();

}  // namespace tavrinel
