/*
 * Works on whole words of bits rather than cell by cell: fills and group counts compare the set
 * with shifted copies of itself.
 */
#include "autoplay/cell_set.h"

#include <algorithm>

namespace tavrinel::autoplay {

CellSet CellSet::Rows(int first, int last) {
  // Entry n holds rows 0 to n - 1, so rows 3 to 5 are entry 6 less entry 3.
  static const auto kAbove = [] {
    std::array<CellSet, kRows + 1> above;
    for (int row = 0; row < kRows; ++row) {
      above[row + 1] = above[row];
      for (Index cell{row, 0}; cell.in_row(); ++cell.col) above[row + 1].Add(SpotOf(cell));
    }
    return above;
  }();
  return kAbove[std::clamp(last + 1, 0, kRows)] - kAbove[std::clamp(first, 0, kRows)];
}

int CellSet::Count() const {
  int count = 0;
  for (const std::uint64_t word : words_) count += word != 0 ? std::popcount(word) : 0;
  return count;
}

Spot CellSet::First() const {
  int i = 0;
  while (i < 3 && words_[i] == 0) ++i;
  // An empty set would give 256 here and -1 in `Last`, neither of them a cell.
  return i * 64 + std::countr_zero(words_[i]);
}

Spot CellSet::Last() const {
  int i = 3;
  while (i > 0 && words_[i] == 0) --i;
  return i * 64 + 63 - std::countl_zero(words_[i]);
}

CellSet CellSet::Spread(const CellSet& through) const {
  CellSet reached = *this;
  while (const CellSet more = (reached.Beside() & through) - reached) reached |= more;
  return reached;
}

int CellSet::Groups() const {
  // Read row by row, a cell begins a group, joins one, or makes two into one.
  const CellSet left = Later(1);
  const CellSet up_right = Later(11);
  // An upper left neighbour touches both the left and the upper right one, so a cell below it
  // neither begins nor joins groups.
  const CellSet open = *this - Later(12);
  return (open - left - up_right).Count() - (open & left & up_right).Count();
}

}  // namespace tavrinel::autoplay
