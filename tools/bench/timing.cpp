/*
 * Measures processor time and summarises samples of it: durations are kept in seconds, and Mean
 * and Percentile multiply by 1000 on the way out.
 */
#include "bench/timing.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace tavrinel::bench {

double ThreadSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

double SecondsTakenBy(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Timings::Add(const Timings& others) {
  seconds_.insert(seconds_.end(), others.seconds_.begin(), others.seconds_.end());
}

double Timings::total_seconds() const { return std::reduce(seconds_.begin(), seconds_.end()); }

double Timings::Mean() const {
  return seconds_.empty() ? 0 : 1000 * total_seconds() / static_cast<double>(seconds_.size());
}

// Takes a sample at or below the percentile and does not interpolate: for 10 durations, the 99th
// is place 9 * 99 / 100 = 8.91, cut to 8, the second longest. The copy keeps the stored order
// intact.
double Timings::Percentile(double percent) const {
  if (seconds_.empty()) return 0;
  std::vector<double> ranked = seconds_;
  const auto place = ranked.begin() + static_cast<std::ptrdiff_t>(
                                          static_cast<double>(ranked.size() - 1) * percent / 100);
  std::ranges::nth_element(ranked, place);
  return 1000 * *place;
}

}  // namespace tavrinel::bench
