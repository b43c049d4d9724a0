/*
 * Builds a level's figure from motifs stacked downwards, hangs it up with chains of beads, and
 * colours it at the end. Cells whose colour is still open hold a placeholder in `figure_`, and
 * `patch_of_` notes which patch they belong to; `patches_` is the next free patch number. `Stack`
 * must come before `Garland`, which climbs from the last motif's corner. `Paint` works on a copy,
 * so one sketch can be painted many times.
 */
#include "levelgen/sketch.h"

#include <algorithm>
#include <limits>

#include "levelgen/pieces.h"

namespace tavrinel::levelgen {
namespace {

// Colour 1 stands in for the real one, so that open cells count as filled while chains are built.
constexpr int kUnpainted = 1;
constexpr int kBeadsOfAColour = 3;
constexpr int kLongestBareWall = 12;
constexpr int kTasselLength = 6;

}  // namespace

void Sketch::Stack(const Drawing& motif) {
  // A motif moves by whole pairs of rows, or its odd and even rows would change places.
  const int gap = std::max(figure_.rows() - motif.marks.front().spot.row, 0);
  // With 7 rows in use, a motif whose first mark is in row 0 moves down by 7 + 1 = 8. `marks` must
  // not be empty.
  const Spot shift{gap + gap % 2, 0};
  // Starts afresh for each motif, so the same role in two motifs gives two patches.
  std::map<char, int> patch_of_role;
  for (const Mark& mark : motif.marks) {
    const Spot spot = mark.spot + shift;
    figure_.Set(spot, mark.role != 0 ? mark.code + kUnpainted : mark.code);
    if (mark.role == 0) continue;
    if (!patch_of_role.contains(mark.role)) patch_of_role[mark.role] = patches_++;
    patch_of_[spot] = patch_of_role[mark.role];
  }
  last_corner_ = motif.marks.front().spot + shift;
}

void Sketch::Garland() { ChainUp(last_corner_); }

void Sketch::DressWalls() {
  for (const int wall : {0, 2 * Spot::kMiddle}) {
    int bare_rows = 0;
    // Each step covers two rows: the wall cell and its inner neighbour in the row above.
    for (Spot spot{2, wall}; spot.row <= figure_.rows(); spot.row += 2) {
      const bool bare = figure_[spot] == 0 && figure_[spot + (wall == 0 ? kUpRight : kUpLeft)] == 0;
      bare_rows = bare ? bare_rows + 2 : 0;
      if (bare_rows < kLongestBareWall) continue;
      // If rows 1 to 12 are bare, the walk is at row 12 and the tassel ends in row 6. `bare_rows`
      // then drops to 6, so the next one needs six more bare rows.
      const Spot tip = spot - Spot{kLongestBareWall - kTasselLength, 0};
      for (const Spot end : {tip, tip.Mirrored()}) {
        if (figure_[end] != 0) continue;
        figure_.Set(end, kUnpainted);
        // `ChainUp` starts at the same patch number, so the tip shares the colour of the first
        // beads.
        patch_of_[end] = patches_;
      }
      ChainUp(tip);
      bare_rows -= kTasselLength;
    }
  }
}

void Sketch::HangLoose() {
  for (;;) {
    // Computed again after every chain, because one chain can hold up many other bubbles.
    const std::set<Spot> hanging = figure_.HangingFromTop();
    const std::vector<Spot> bubbles = figure_.Where(IsAttached);
    const auto loose =
        std::ranges::find_if(bubbles, [&](Spot spot) { return !hanging.contains(spot); });
    if (loose == bubbles.end()) return;
    ChainUp(*loose);
  }
}

void Sketch::ChainUp(Spot from) {
  // Support is looked up in this snapshot, so a chain can't take its own beads or those of its
  // mirror image for a hold.
  const Figure before = figure_;
  const int first_patch = patches_;
  const auto climb = [&](Spot spot, int inward) {
    const auto held = [&] {
      return spot.row == 0 || before[spot + kUpLeft] != 0 || before[spot + kUpRight] != 0;
    };
    for (int bead = 0; !held(); ++bead) {
      // Alternating steps inwards and back keep the chain a narrow upright zigzag.
      spot = spot + Spot{-1, bead % 2 == 0 ? inward : -inward};
      figure_.Set(spot, kUnpainted);
      // Beads 0 to 2 share a patch, 3 to 5 the next. The mirrored chain counts from the same
      // `first_patch`, so both sides match in colour.
      patch_of_[spot] = first_patch + bead / kBeadsOfAColour;
      patches_ = std::max(patches_, patch_of_[spot] + 1);
    }
  };
  const int inward = from.x <= Spot::kMiddle ? 1 : -1;
  climb(from, inward);
  if (before[from.Mirrored()] != 0) climb(from.Mirrored(), -inward);
}

std::set<Spot> Sketch::DrawnInColour() const {
  std::set<Spot> spots;
  for (const Spot spot : figure_.Where(PlainColour)) {
    // Cells in a patch hold only the placeholder, not a colour chosen by the motif.
    if (!patch_of_.contains(spot)) spots.insert(spot);
  }
  return spots;
}

Figure Sketch::Paint(const std::vector<int>& palette, Random& random) const {
  std::vector<std::vector<Spot>> patches(patches_);
  Figure painted = figure_;
  for (const auto& [spot, patch] : patch_of_) {
    patches[patch].push_back(spot);
    // Cleared first, so that the costs below see fixed colours and finished patches but no
    // placeholders.
    painted.Set(spot, 0);
  }

  std::map<int, int> last_used;
  for (int index = 0; index < patches_; ++index) {
    // Touching its own colour costs a patch most; among equals the longest unused colour wins.
    int best = 0;
    int lowest_cost = std::numeric_limits<int>::max();
    for (const int colour : palette) {
      // For patch 5, a colour last used on patch 3 scores -(5 - 4) = -1 and one never used -5,
      // plus a little chance. A single touching cell of the same colour adds 10.
      int cost = random.Range(0, 3) - (index - last_used[colour]);
      for (const Spot spot : patches[index]) {
        for (const Spot step : kAround) cost += painted[spot + step] == colour ? 10 : 0;
      }
      if (cost < lowest_cost) std::tie(best, lowest_cost) = std::pair(colour, cost);
    }
    last_used[best] = index + 1;
    // Swaps the placeholder for the colour and keeps any offset: 101 with colour 4 becomes 104.
    for (const Spot spot : patches[index]) painted.Set(spot, figure_[spot] - kUnpainted + best);
  }
  return painted;
}

}  // namespace tavrinel::levelgen
