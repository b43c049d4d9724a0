#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavrinel::window_bench {

void Sleep(double seconds);

/// What a program did over a stretch of time.
struct Stretch {
  /// Processor time of all its threads, as a share of one core.
  double cores = 0;
  double frames_a_second = 0;
  /// The longest wait for a picture, in seconds.
  double longest_gap = 0;
};

/// A program that runs for as long as this lives, and is watched from outside.
class WatchedProgram {
 public:
  /// Starts it with `probe` preloaded, and waits for its first picture; throws if none comes.
  WatchedProgram(std::vector<std::string> command, const std::filesystem::path& probe,
                 std::filesystem::path log);
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;
  ~WatchedProgram();

  double SecondsToFirstPicture() const { return PictureTimes().front() - started_at_; }
  double PeakMegabytes() const;
  /// Watches it for as long as `meanwhile` takes.
  Stretch Watch(const std::function<void()>& meanwhile) const;

 private:
  std::vector<double> PictureTimes() const;
  double ProcessorSeconds() const;
  void End() const;

  std::filesystem::path log_;
  double started_at_ = 0;
  int process_ = 0;
};

}  // namespace tavrinel::window_bench
