/*
 * Finds places for stamps in a painted board and writes them in. Press builds an imprint for every
 * shift, ranks those that fit by cost and hands them to Try, cheapest first, until one leaves the
 * level without faults. A success changes the caller's level and reserves cells in taken_, so the
 * order in which stamps are pressed matters. Random numbers are drawn both while ranking and while
 * trying, so a change in the order of these steps changes the levels that a given roll yields.
 */
#include "levelgen/furnisher.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "levelgen/checker.h"
#include "levelgen/pieces.h"

namespace tavrinel::levelgen {
namespace {

// What counts for and against a place, cell by cell.
constexpr int kOnAPicture = 30;
constexpr int kInThinAir = 8;
constexpr int kOnALoneBubble = -8;
constexpr int kPerRowOff = 4;
constexpr int kWhim = 12;

}  // namespace

Furnisher::Furnisher(Level& level, std::set<Spot> pictures, Random& random)
    : level_(level), pictures_(std::move(pictures)), random_(random) {}

bool Furnisher::Press(const Drawing& stamp, int row, int top, int bottom) {
  std::multimap<int, std::vector<Mark>> places;
  for (Spot shift; shift.row < level_.board.rows(); ++shift.row) {
    // The parity of x follows that of the row, so a shifted mark still falls on a real cell: row 0
    // starts at -2, row 1 at -1.
    for (shift.x = shift.row % 2 - 2; shift.x <= 2 * Spot::kMiddle; shift.x += 2) {
      std::vector<Mark> imprint = Imprint(stamp, shift);
      // The imprint is sorted by row, so its ends give its top and bottom, the twin included.
      if (imprint.empty() || imprint.front().spot.row < top || imprint.back().spot.row > bottom)
        continue;
      const int rows_off = std::abs(imprint.front().spot.row - row);
      const int cost = Blemish(imprint) + kPerRowOff * rows_off + random_.Range(0, kWhim);
      places.emplace(cost, std::move(imprint));
    }
  }
  return std::ranges::any_of(places, [this](const auto& place) { return Try(place.second); });
}

std::vector<Mark> Furnisher::Imprint(const Drawing& stamp, Spot shift) const {
  const bool turns = level_.kind().pivot != 0;
  std::map<Spot, Mark> marks;
  for (Mark mark : stamp.marks) {
    mark.spot = mark.spot + shift;
    // The stamp's monster stands for whichever one this kind of level wants; in a kind without
    // monsters the code becomes 0.
    if (IsSolidMonster(mark.code)) mark.code = level_.kind().monster;
    marks[mark.spot] = mark;
  }

  // A stamp on the middle line is its own twin; any other must keep clear of its twin.
  const auto twin_of = [&](Spot spot) { return turns ? kHub + (kHub - spot) : spot.Mirrored(); };
  const auto overlap = std::ranges::count_if(
      marks, [&](const auto& entry) { return marks.contains(twin_of(entry.first)); });
  if (!stamp.lone && overlap != std::ssize(marks)) {
    if (overlap != 0) return {};
    // The loop runs over a copy because it adds the twin's marks to the map itself.
    for (auto [spot, mark] : std::map(marks)) {
      mark.spot = twin_of(spot);
      mark.code = Mirrored(mark.code);
      marks[mark.spot] = mark;
    }
  }

  std::vector<Mark> imprint;
  for (const auto& [spot, mark] : marks) {
    const int under = level_.board[spot];
    const bool inside = spot.OnBoard() && spot.row > 0 && spot.row < level_.board.rows();
    // Row 0 is left alone, and a stamp may cover plain bubbles but no other piece. An empty result
    // tells Press that the shift does not fit.
    if (!inside || taken_.contains(spot) || under > kColours) return {};
    if (under == 0 && (mark.coats || turns)) return {};
    imprint.push_back(mark);
  }
  return imprint;
}

int Furnisher::Blemish(const std::vector<Mark>& imprint) const {
  int blemish = 0;
  for (const Mark& mark : imprint) {
    const int under = level_.board[mark.spot];
    const auto alike = [&](Spot step) { return level_.board[mark.spot + step] == under; };
    if (under == 0) {
      blemish += mark.code != 0 || mark.role != 0 ? kInThinAir : 0;
    } else if (pictures_.contains(mark.spot)) {
      blemish += kOnAPicture;
    } else if (std::ranges::none_of(kAround, alike)) {
      blemish += kOnALoneBubble;
    }
  }
  // Twins and single stamps compete on equal terms.
  return 3 * blemish / static_cast<int>(imprint.size());
}

bool Furnisher::Try(const std::vector<Mark>& imprint) {
  Level changed = level_;
  const std::vector<Spot> plain = level_.board.Where(PlainColour);
  std::map<char, int> colour_of_role;
  int last_colour = 0;
  for (const Mark& mark : imprint) {
    if (mark.role != 0 && !colour_of_role.contains(mark.role)) {
      int colour = last_colour;
      // Picking a cell rather than a colour favours the colours that the board has most of. The
      // tries are limited because a board may have a single colour left.
      for (int tries = 0; colour == last_colour && tries < kColours; ++tries) {
        colour = PlainColour(level_.board[random_.Pick(plain)]);
      }
      colour_of_role[mark.role] = last_colour = colour;
    }
    // A coat of 20 on colour 3 gives 23. A mark with neither role nor coat finds 0 under role 0,
    // so its code is written as it is.
    const int colour =
        mark.coats ? PlainColour(level_.board[mark.spot]) : colour_of_role[mark.role];
    changed.board.Set(mark.spot, mark.code + colour);
  }
  if (!PlacementFaults(changed).empty()) return false;

  level_ = std::move(changed);
  for (const Mark& mark : imprint) {
    taken_.insert(mark.spot);
    // Marks with a fixed code or a coat also reserve the cells around them, so later stamps cannot
    // touch them. Coloured and cleared cells reserve just themselves.
    if (mark.role != 0 || mark.code == 0) continue;
    for (const Spot step : kAround) taken_.insert(mark.spot + step);
  }
  return true;
}

}  // namespace tavrinel::levelgen
