#pragma once

#include <cstdint>
#include <filesystem>

namespace tavrinel::stress {

/// Writes levels 1 to `count` that keep to the files' grammar and to nothing else: every game type
/// and kind of sub-board, filled with any mix of codes and with pieces whole or broken.
void WriteWildLevels(const std::filesystem::path& folder, int count, std::uint64_t seed);

}  // namespace tavrinel::stress
