#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tavrinel {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  /// A whole number from `low` up to but excluding `high`; `low` when the range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
  }

  /// A number between `low` and `high`.
  float Between(float low, float high) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
  }

  /// One entry of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list[Next() % std::size(list)];
  }

 private:
  std::uint64_t state_;
};

/// The generator of everything that can change the course of a game.
Random& rng();

/// The generator of mere looks, so that they never change a game.
Random& looks_rng();

}  // namespace tavrinel
