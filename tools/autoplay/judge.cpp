/*
 * Weighs a board once and then rates the outcomes of shots against those weights. The constructor
 * fills `worth_` with what emptying each cell is worth and, where the board has a goal, notes its
 * cells for `Wins`. `Gain` compares two fillings: the fall in disorder, plus the worth of cells
 * emptied, less that of cells filled, plus bonuses. It takes the first disorder as an argument, so
 * that many outcomes of one filling can share it.
 */
#include "autoplay/judge.h"

#include "board/state/game_type.h"

namespace tavrinel::autoplay {
namespace {

using Kind = BoardSight::Kind;

// Large beside the other weights, so that a shot that wins stands out. It also marks rows that
// have all but reached the danger line.
constexpr float kWin = 200;
/// What an ordinary shot achieves.
constexpr float kShot = 6;
// A lone bubble is a group as well, so it costs 1 + 0.7 = 1.7.
constexpr float kGroup = 1;
constexpr float kLoner = 0.7f;
/// A piece that no match removes, and a hit that wears one down.
constexpr float kPiece = 1.5f;
constexpr float kChip = 1.5f;
/// A row by which the board gets shorter.
constexpr float kRow = 1;
/// A match, and what each match before it in the streak adds.
constexpr float kMatch = 2;
constexpr float kStreak = 1;
/// A point of score.
constexpr float kPoint = 0.003f;
constexpr float kAnimal = 12;
constexpr float kTopCell = 4;
constexpr float kSupport = 6;
/// The share of a goal's worth that each of the cells around it has.
constexpr float kApproach = 0.15f;
/// A bubble where the ceiling will soon have it over the line.
constexpr float kPeril = 6;
/// A bubble beside what a board hangs from.
constexpr float kHub = 2;
/// A bubble of a sub-board, which need not be cleared.
constexpr float kSubBoardBubble = 0.6f;

// An empty filling gives -1, one less than a filling with only row 0, so clearing the last row
// still counts as a row gained.
int Depth(const Filling& filling) {
  return filling.occupied ? CellSet::CellOf(filling.occupied.Last()).row : -1;
}

template <class Test>
CellSet PiecesWhere(const BoardSight& board, const Test& test) {
  CellSet found;
  board.filling.pieces.ForEach([&](Spot spot) {
    if (test(board.types[spot])) found.Add(spot);
  });
  return found;
}

bool IsAnimal(BubbleType type) { return type == kSmallAnimal || IsLargeAnimal(type); }

}  // namespace

Judge::Judge(const Sight& sight, int place) : board_(sight.boards[place]) {
  // The base has to be set first, since everything after it only adds to `worth_`.
  worth_.fill(place == 0 ? 1 : kSubBoardBubble);
  if (board_.turns()) AddWorth(board_.pivot.Beside(), kHub);
  WeighGoal(sight);
  WeighMonsters(sight);
  if (place == 0 && sight.boards.back().kind == Kind::kHung) WeighRopes(sight);
}

float Judge::Disorder(const Filling& filling) const {
  int groups = 0;
  CellSet loners;
  CellSet uncolored = filling.occupied;
  for (const CellSet& color : filling.colors) {
    if (!color) continue;
    groups += color.Groups();
    loners |= color - color.Beside();
    uncolored -= color;
  }
  // Two groups, one of them a lone bubble, with one uncoloured piece and the last filled row at 4
  // give 2 + 0.7 + 1.5 + 4 = 8.2. A board that turns has no depth to count.
  return kGroup * static_cast<float>(groups) + kLoner * static_cast<float>(loners.Count()) +
         kPiece * static_cast<float>(uncolored.Count()) +
         (board_.turns() ? 0 : kRow * static_cast<float>(Depth(filling)));
}

float Judge::Gain(const Filling& before, float disorder, const Aftermath& after, int streak) const {
  float gain = disorder - Disorder(after.filling) + kChip * static_cast<float>(after.chipped);
  (before.occupied - after.filling.occupied).ForEach([&](Spot spot) { gain += worth_[spot]; });
  (after.filling.occupied - before.occupied).ForEach([&](Spot spot) { gain -= worth_[spot]; });
  if (CountsShots()) gain += kShot * static_cast<float>(after.shots_gained);
  if (after.matched > 0) gain += kMatch + kStreak * static_cast<float>(streak);

  // The streak picks the score fractions in a cycle of five: a streak of 4 before this match gives
  // 5 % 5 = 0. A shot without a match uses entry 0 too.
  const int combo = after.matched > 0 ? (streak + 1) % 5 : 0;
  gain += kPoint * (G::destroy_fraction[combo] * static_cast<float>(after.matched) +
                    G::drops_fraction[combo] * static_cast<float>(after.dropped));
  // The bonus is for crossing into a win, so a filling that had already won does not earn it
  // again.
  return Wins(after.filling) && !Wins(before) ? gain + kWin : gain;
}

void Judge::AddWorth(const CellSet& cells, float worth) {
  cells.ForEach([&](Spot spot) { worth_[spot] += worth; });
}

// The worth fades over two rings. For an animal the cell itself gets 12, the board's cells beside
// it 12 * 0.15 = 1.8, and the ring beyond those 0.9.
void Judge::AimAt(const CellSet& cells, float worth) {
  AddWorth(cells, worth);
  const CellSet near = cells.Beside() & board_.cells;
  AddWorth(near - cells, worth * kApproach);
  AddWorth(near.Beside() - near - cells, worth * kApproach / 2);
}

void Judge::WeighGoal(const Sight& sight) {
  const bool classic = &board_ == &sight.boards.front();
  if (GameTypeIs(kRescue) && board_.kind != Kind::kWheel) {
    goals_ = PiecesWhere(board_, IsAnimal);
    AimAt(goals_, kAnimal);
    // With five animals on the board and three still missing, two may stay. A negative result
    // means that this board alone cannot meet the goal, and `Wins` then stays false.
    goals_to_spare_ = goals_.Count() - sight.missing;
  } else if (GameTypeIs(kTopRow) && classic && board_.first_row == 0) {
    goals_ = CellSet::Rows(0, 0);
    AimAt(goals_, kTopCell);
    goals_to_spare_ = (goals_ & board_.filling.occupied).Count() - sight.missing;
  } else if (classic && !IsMonsterGame()) {
    goals_ = board_.cells - board_.pivot;
    goals_to_spare_ = 0;
    if (!board_.turns()) AddWorth(board_.anchors, kHub);
  }

  if (!GameTypeIs(kCeiling)) return;
  for (int row = 0; row < CellSet::kRows; ++row) {
    const float height = board_.Centre(CellSet::SpotOf({row, 0})).y - G::radius - sight.danger;
    const float rows_to_go = std::max(height / kRowHeight, 0.0f);
    // The worth climbs as a row nears the line: 6 / 5 = 1.2 at two rows to go, 6 / 2 = 3 at one,
    // and `kWin` below 0.3.
    AddWorth(CellSet::Rows(row, row),
             rows_to_go < 0.3f ? kWin : kPeril / (rows_to_go * rows_to_go + 1));
  }
}

void Judge::WeighMonsters(const Sight& sight) {
  constexpr float kCradle = 3.2f * G::radius;
  constexpr float kShaft = 2 * G::radius;
  for (const Vec2& monster : sight.monsters) {
    CellSet cradle;
    CellSet shaft;
    // A shot that sticks holds a monster up as well as its cradle does.
    (board_.supports | (board_.cells - board_.filling.occupied)).ForEach([&](Spot spot) {
      const Vec2 offset = board_.Centre(spot) - monster;
      // Only cells level with the monster or lower matter. Nearby supports form the cradle; other
      // supports and empty cells under it form the shaft, where a bubble that sticks costs its
      // worth in `Gain`.
      if (offset.y > 0) return;
      if (glm::length(offset) < kCradle && board_.supports.Has(spot)) {
        cradle.Add(spot);
      } else if (std::abs(offset.x) < kShaft) {
        shaft.Add(spot);
      }
    });
    AimAt(cradle, kSupport);
    AddWorth(shaft, kSupport * kApproach);
  }
}

void Judge::WeighRopes(const Sight& sight) {
  const CellSet ropes = PiecesWhere(board_, IsRope);
  // Leaves before the division below when there are no ropes.
  if (!ropes) return;
  const BoardSight& hung = sight.boards.back();
  const float load = 2 * static_cast<float>(hung.filling.occupied.Count()) +
                     kAnimal * static_cast<float>(PiecesWhere(hung, IsAnimal).Count());
  // The ropes share what hangs from them. Ten filled cells, two of them animals, weigh 2 * 10 + 12
  // * 2 = 44, so each of four ropes gets 11.
  AddWorth(ropes, load / static_cast<float>(ropes.Count()));
}

bool Judge::Wins(const Filling& filling) const {
  return goals_to_spare_ >= 0 && (goals_ & filling.occupied).Count() <= goals_to_spare_;
}

}  // namespace tavrinel::autoplay
