#pragma once

#include <span>
#include <string>
#include <vector>

#include "levelgen/level.h"

namespace tavrinel::levelgen {

using Faults = std::vector<std::string>;

/// What is unfair about where a level's pieces lie, whatever its stock and goal.
Faults PlacementFaults(const Level& level);

/// The most rows that the lowest animal or monster of a level may start above the foot of the view,
/// beside a hung board too, so that a shot or two which add a row do not hide it under the top bar.
constexpr int kHighestGoalAboveFoot = 6;

/// The row that the board's first scroll sets at the foot of the view: the deepest row of the
/// grid, or lower where a sub-board asks for room below it.
int SettledRow(const Level& level);

/// What hides a rescue or monster level's goal when the board settles at the start.
Faults ViewFaults(const Level& level);

/// Everything that makes a level unfair or unwinnable; docs/levels.md gives the reasons.
Faults LevelFaults(const Level& level);

/// The faults of each level, and those of the whole run: repeats, gaps and lessons out of order.
Faults CampaignFaults(std::span<const Level> levels);

}  // namespace tavrinel::levelgen
