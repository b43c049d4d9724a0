#pragma once

#include <map>
#include <span>
#include <vector>

#include "levelgen/design.h"

namespace tavrinel::levelgen {

/// Makes the level that a recipe describes, the same on every machine. Throws if its drawings
/// cannot be put together fairly.
Level Compose(const Recipe& recipe, const Tuning& tuning);

/// Makes every level of the plan; one that has not been tuned gets a generous stock.
std::vector<Level> ComposeAll(std::span<const Recipe> plan, const std::map<int, Tuning>& tunings);

}  // namespace tavrinel::levelgen
