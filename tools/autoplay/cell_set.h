#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/grid/geometry.h"

namespace tavrinel::autoplay {

/// A cell as the number of its bit in a `CellSet`.
using Spot = int;

/// A set of cells of 22 rows, one bit each. Every row is followed by an unused bit, which puts the
/// neighbours of any cell 1, 11 and 12 bits away from it.
class CellSet {
 public:
  static constexpr int kRows = 22;
  static constexpr int kSpots = 256;

  static constexpr Spot SpotOf(Index cell) { return (cell.row * 23 + 1) / 2 + cell.col; }
  static constexpr Index CellOf(Spot spot) {
    const int row = 2 * spot / 23;
    return {row, spot - SpotOf({row, 0})};
  }
  static bool Holds(Index cell) { return cell.row >= 0 && cell.row < kRows && cell.in_row(); }

  static CellSet Of(Spot spot) {
    CellSet set;
    set.Add(spot);
    return set;
  }
  /// Every cell from row `first` to row `last`, as far as there are such rows.
  static CellSet Rows(int first, int last);

  bool Has(Spot spot) const { return (words_[spot / 64] >> (spot % 64) & 1) != 0; }
  void Add(Spot spot) { words_[spot / 64] |= std::uint64_t{1} << (spot % 64); }
  explicit operator bool() const { return (words_[0] | words_[1] | words_[2] | words_[3]) != 0; }
  int Count() const;
  /// The first and the last spot of a set that is not empty.
  Spot First() const;
  Spot Last() const;

  template <class Visit>
  void ForEach(const Visit& visit) const {
    for (int i = 0; i < 4; ++i) {
      for (std::uint64_t rest = words_[i]; rest != 0; rest &= rest - 1) {
        visit(i * 64 + std::countr_zero(rest));
      }
    }
  }

  CellSet operator|(const CellSet& o) const {
    return Make([&](int i) { return words_[i] | o.words_[i]; });
  }
  CellSet operator&(const CellSet& o) const {
    return Make([&](int i) { return words_[i] & o.words_[i]; });
  }
  CellSet operator-(const CellSet& o) const {
    return Make([&](int i) { return words_[i] & ~o.words_[i]; });
  }
  CellSet& operator|=(const CellSet& o) { return *this = *this | o; }
  CellSet& operator-=(const CellSet& o) { return *this = *this - o; }

  /// All that lies beside one of its cells. That includes unused bits, so mask it with real cells.
  CellSet Beside() const {
    const CellSet left = Earlier(1);
    const CellSet right = Later(1);
    return left | right | (*this | right).Later(11) | (*this | left).Earlier(11);
  }
  /// Itself and the cells of `through` that are connected to it.
  CellSet Spread(const CellSet& through) const;
  /// How many connected groups it has, less the holes in them.
  int Groups() const;

 private:
  template <class Word>
  static CellSet Make(const Word& word) {
    CellSet set;
    set.words_ = {word(0), word(1), word(2), word(3)};
    return set;
  }
  CellSet Later(int bits) const {
    return Make(
        [&](int i) { return words_[i] << bits | (i > 0 ? words_[i - 1] >> (64 - bits) : 0); });
  }
  CellSet Earlier(int bits) const {
    return Make(
        [&](int i) { return words_[i] >> bits | (i < 3 ? words_[i + 1] << (64 - bits) : 0); });
  }

  std::array<std::uint64_t, 4> words_{};
};

}  // namespace tavrinel::autoplay
