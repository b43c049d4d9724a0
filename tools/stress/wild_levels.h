#pragma once

#include <cstdint>
#include <filesystem>

namespace tavrinel::stress {

/// Writes levels 1 to `count` that keep to the files' grammar and to nothing else, filled with any
/// mix of codes and with pieces whole or broken. Each 27 levels in a row hold every game type once
/// without a sub-board, once with wheels and once with a hung board.
void WriteWildLevels(const std::filesystem::path& folder, int count, std::uint64_t seed);

}  // namespace tavrinel::stress
