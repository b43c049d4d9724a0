#pragma once

#include <map>
#include <vector>

#include "engine/core/random.h"
#include "levelgen/design.h"

namespace tavrinel::levelgen {

/// A board before it is coloured: its cells are grouped in patches that will each get one colour.
class Sketch {
 public:
  /// Lays a motif under those laid so far.
  void Stack(const Drawing& motif);
  /// Ties the two upper corners of the last motif to what lies above them.
  void Garland();
  /// Hangs tassels where the walls are bare for so long that shots would be lost along them.
  void DressWalls();
  /// Ties everything that does not hang from the top row to what lies above it.
  void HangLoose();

  /// The cells of pictures, whose colours are fixed.
  std::set<Spot> DrawnInColour() const;
  /// Gives each patch the colour of `palette` that best stands out from its neighbours.
  Figure Paint(const std::vector<int>& palette, Random& random) const;

 private:
  /// Adds a zigzag chain that climbs from a cell, and from its mirror image, until it meets
  /// another.
  void ChainUp(Spot from);

  /// The codes that were drawn; a patch's cell holds colour 1 until it is painted.
  Figure figure_;
  std::map<Spot, int> patch_of_;
  int patches_ = 0;
  Spot last_corner_;
};

}  // namespace tavrinel::levelgen
