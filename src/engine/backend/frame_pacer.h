#pragma once

namespace tavrinel {

/// Holds the game to 60 frames a second of real time, whatever the display does.
class FramePacer {
 public:
  /// When the next frame is due.
  double due() const { return due_; }

  /// How many frames to play at `now`. A long stall is dropped, not replayed.
  int TakeFrames(double now) {
    constexpr int kMostAtOnce = 8;
    if (now - due_ > kMostAtOnce * kPeriod) due_ = now;
    int frames = 0;
    for (; due_ <= now; ++frames) due_ += kPeriod;
    return frames;
  }

 private:
  static constexpr double kPeriod = 1.0 / 60;

  double due_ = 0;
};

}  // namespace tavrinel
