#pragma once

#include <functional>
#include <vector>

namespace tavrinel::bench {

/// Processor time that this thread has used, which other programs disturb less than the clock's.
double ThreadSeconds();
/// Processor time of all threads together.
double SecondsTakenBy(const std::function<void()>& work);

/// Durations, and their statistics in milliseconds; those of none are 0.
class Timings {
 public:
  void Add(double seconds) { seconds_.push_back(seconds); }
  void Add(const Timings& others);

  double total_seconds() const;
  double Mean() const;
  double Percentile(double percent) const;
  double Longest() const { return Percentile(100); }

 private:
  std::vector<double> seconds_;
};

/// The level at which a figure was highest.
struct Worst {
  double figure = 0;
  int level = 0;

  void Offer(double its_figure, int its_level) {
    if (its_figure > figure) *this = {its_figure, its_level};
  }
};

}  // namespace tavrinel::bench
