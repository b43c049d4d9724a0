/*
 * Keeps a board as rows of codes and finds which cells hang together. Trailing empty rows are
 * dropped after each write, so the row count and comparisons depend on the content and not on how
 * it was written.
 */
#include "levelgen/figure.h"

#include <cmath>
#include <numbers>

#include "levelgen/pieces.h"

namespace tavrinel::levelgen {

float Distance(Spot a, Spot b) {
  const Spot step = a - b;
  // One x step is a radius and one row is √3 radii, so {0, 2} and {1, 1} both give two radii, the
  // distance between neighbours.
  return G::radius * std::hypot(static_cast<float>(step.x),
                                static_cast<float>(step.row) * std::numbers::sqrt3_v<float>);
}

BubbleType Figure::operator[](Spot spot) const {
  return TypeOf(spot.OnBoard() && spot.row < rows() ? rows_[spot.row][spot.col()] : 0);
}

void Figure::Set(Spot spot, int code) {
  if (spot.row >= rows()) rows_.resize(spot.row + 1);
  rows_[spot.row].at(spot.col()) = code;
  while (!rows_.empty() && rows_.back() == std::array<int, G::cols>{}) rows_.pop_back();
}

std::vector<Spot> Figure::Filled() const {
  std::vector<Spot> spots;
  for (int row = 0; row < rows(); ++row) {
    for (int col = 0; col < G::cols; ++col) {
      if (rows_[row][col] != 0) spots.push_back(Spot::At(row, col));
    }
  }
  return spots;
}

std::set<Spot> Figure::HangingFrom(const std::vector<Spot>& anchors) const {
  std::set<Spot> hanging(anchors.begin(), anchors.end());
  std::vector<Spot> open = anchors;
  while (!open.empty()) {
    const Spot spot = open.back();
    open.pop_back();
    for (const Spot step : kAround) {
      const Spot next = spot + step;
      // A cell is queued just when it is new to the set, so loops of bubbles end the search.
      if (IsAttached((*this)[next]) && hanging.insert(next).second) open.push_back(next);
    }
  }
  return hanging;
}

std::set<Spot> Figure::HangingFromTop() const {
  std::vector<Spot> top = Where(IsAttached);
  std::erase_if(top, [](Spot spot) { return spot.row > 0; });
  return HangingFrom(top);
}

}  // namespace tavrinel::levelgen
