#pragma once

#include <cstdint>
#include <filesystem>

namespace tavrinel::stress {

/// Where the kills fell.
struct Kills {
  int total = 0;
  /// Aimed at a frame that stores a change, and of those at one that spends coins.
  int at_changes = 0;
  int at_purchases = 0;
  /// Of those aimed at a change, the ones that came too soon for it to be kept.
  int changes_lost_whole = 0;
};

/// Has a monkey play on one store in `folder`, and kills the game again and again. Each game is
/// first rehearsed on a copy, which tells every state that the store may be found in. Throws
/// `std::runtime_error` when it is found in any other.
Kills RunKills(const std::filesystem::path& folder, int count, std::uint64_t seed);

}  // namespace tavrinel::stress
