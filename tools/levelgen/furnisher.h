#pragma once

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "levelgen/design.h"

namespace tavrinel::levelgen {

/// Presses stamps (cages, cradles, bombs, obstacles) into a painted board.
class Furnisher {
 public:
  /// `pictures` are the cells that stamps should spare.
  Furnisher(Level& level, std::set<Spot> pictures, Random& random);

  /// Presses a stamp and its twin where they sit best near `row`, between the rows `top` and
  /// `bottom`, and leave the level fair; false if there is no such place.
  bool Press(const Drawing& stamp, int row, int top = 0, int bottom = G::rows);

 private:
  /// The marks of a stamp moved by `shift` and of its twin; none if they do not fit there.
  std::vector<Mark> Imprint(const Drawing& stamp, Spot shift) const;
  /// How much an imprint spoils the drawing under it; below 0 where it adorns it.
  int Blemish(const std::vector<Mark>& imprint) const;
  /// Keeps the imprint if the level stays fair.
  bool Try(const std::vector<Mark>& imprint);

  Level& level_;
  std::set<Spot> pictures_;
  std::set<Spot> taken_;
  Random& random_;
};

}  // namespace tavrinel::levelgen
