#pragma once

#include <map>
#include <span>

#include "levelgen/design.h"
#include "levelgen/playtest.h"

namespace tavrinel::levelgen {

/// The stock with which a casual player wins at the recipe's odds, raised if need be until a
/// skilled one hardly ever loses. `trial` was played with shots or seconds to spare.
int ChooseStock(const Recipe& recipe, const Trial& trial);

/// How much playing a tuning may cost.
struct Effort {
  int seeds = 16;  ///< Games for each player and each roll of a level.
  int rolls = 6;   ///< The most rolls tried for one level.
};

/// Settles roll, easing and stock of each recipe by play, starting from its present tuning.
void Tune(std::span<const Recipe> recipes, const Playtest& playtest, Effort effort,
          std::map<int, Tuning>& tunings);

}  // namespace tavrinel::levelgen
