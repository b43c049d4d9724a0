#pragma once

#include <cstdint>
#include <string>

namespace tavrinel::stress {

struct RampageOptions {
  /// Game time for each seed.
  double minutes = 30;
  /// Draws a frame now and then. The pictures that this keeps loaded would pass for a leak, so
  /// memory is then not judged.
  bool draw = false;
  /// A folder for a picture of whatever went wrong; empty for none.
  std::string screenshots;
};

/// What the monkey got to see and what it found.
struct Rampage {
  std::uint64_t seed = 0;
  /// Empty if nothing went wrong.
  std::string fault{};
  double minutes = 0;
  int levels_opened = 0;
  int wins = 0;
  int losses = 0;
  int returns_to_title = 0;
  /// By how much more there was on the title in the second half than ever in the first.
  std::int64_t object_growth = 0;
  std::int64_t byte_growth = 0;
};

/// Lets a monkey loose on the whole game, with the progress and the failing ads that the seed
/// gives. Every few minutes it must find its way back to the title.
Rampage RunRampage(std::uint64_t seed, const RampageOptions& options);

std::string ToJson(const Rampage& rampage);

}  // namespace tavrinel::stress
