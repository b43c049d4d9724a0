#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "levelgen/level.h"

namespace tavrinel::levelgen {

/// An SVG page, to be saved in `build`, that shows the levels side by side in the bubble pictures
/// there. A piece that has no such picture is a disc with its code.
std::string ContactSheet(std::span<const Level> levels, const std::filesystem::path& build);

}  // namespace tavrinel::levelgen
