#include "levelgen/composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "levelgen/checker.h"
#include "levelgen/furnisher.h"
#include "levelgen/pieces.h"
#include "levelgen/sketch.h"

namespace tavrinel::levelgen {
namespace {

constexpr int kAttempts = 100;
/// Where an animal or monster aimed at the view goes, in rows above the foot of the view: near the
/// middle, high enough to take some digging, and low enough that a shot or two which add a row do
/// not hide it (see `kHighestGoalAboveFoot`).
constexpr int kAimAboveSettledRow = 4;
constexpr int kLowestAboveSettledRow = 2;

bool IsFixedColour(const Mark& mark) { return mark.role == 0 && PlainColour(mark.code) != 0; }

/// The colours of the recipe's pictures as far as they go, then others.
std::vector<int> ChoosePalette(const Recipe& recipe, int size, Random& random) {
  std::vector<int> palette;
  const auto add = [&](int colour) {
    if (std::ssize(palette) < size && std::ranges::count(palette, colour) == 0)
      palette.push_back(colour);
  };
  for (const Drawing& motif : recipe.motifs) {
    for (const Mark& mark : motif.marks) {
      if (IsFixedColour(mark)) add(PlainColour(mark.code));
    }
  }
  while (std::ssize(palette) < std::min(size, kColours)) add(random.Range(1, kColours + 1));
  return palette;
}

/// The sub-board, in the colours that the launcher will offer when the player reaches it.
void AddSubBoard(Level& level, const Drawing& drawing, Random& random) {
  const std::vector<Spot> markers =
      level.board.Where([](int code) { return code == kSubBoardMarker; });
  if (markers.empty()) throw std::runtime_error(drawing.name + " has no marker to stand on");
  std::set<int> colours;
  for (const Spot spot : level.board.Where(PlainColour)) {
    const int rows_above = markers.back().row - spot.row;
    if (rows_above >= 0 && rows_above < 8) colours.insert(level.board[spot]);
  }
  Sketch sketch;
  sketch.Stack(drawing);
  level.layout = sketch.Paint({colours.begin(), colours.end()}, random);
  level.header.add_type = level.board.Where(IsRope).empty() ? kRotatingSubBoards : kHungSubBoard;
  if (level.header.add_type == kRotatingSubBoards) level.layout.Set(kHub, kSubBoardPivot);
}

/// Every animal and monster, or most of the top row.
int Goal(const Level& level, int colours) {
  const auto count = [&](auto test) {
    return static_cast<int>(level.board.Where(test).size() + level.layout.Where(test).size());
  };
  if (level.header.game_type == kRescue) return count(IsAnimal);
  if (level.kind().monster != 0) return count(IsSolidMonster);
  if (level.header.game_type != kTopRow) return 1;
  const int gaps =
      G::cols - static_cast<int>(std::ranges::count(level.board.Filled(), 0, &Spot::row));
  return std::min(gaps + colours + 3, G::cols);
}

bool HoldsGoal(const Drawing& stamp) {
  return std::ranges::any_of(stamp.marks, [](const Mark& mark) {
    return IsAnimal(mark.code) || IsSolidMonster(mark.code);
  });
}

/// Where a stamp goes: near `row`, and between the rows `top` and `bottom`.
struct Aim {
  int row;
  int top = 0;
  int bottom = G::rows;
};

/// The stamps spread down the board from row 1. If `into_view`, the deepest animal or monster goes
/// among the rows that show when the board settles at the start.
std::vector<Aim> StampAims(const Recipe& recipe, const Level& level, bool into_view) {
  const int stamps = static_cast<int>(recipe.stamps.size());
  std::vector<Aim> aims;
  aims.reserve(recipe.stamps.size());
  for (int i = 0; i < stamps; ++i) aims.push_back({1 + (level.board.rows() - 1) * i / stamps});
  const auto deepest_goal =
      std::ranges::find_if(recipe.stamps.rbegin(), recipe.stamps.rend(), HoldsGoal);
  if (into_view && deepest_goal != recipe.stamps.rend()) {
    Aim& aim = aims[recipe.stamps.rend() - deepest_goal - 1];
    const int settled = SettledRow(level);
    // A cage reaches a row above its animal; a lone animal placed that high the checker turns down.
    const int top = settled - kHighestGoalAboveFoot - 1;
    // A hung board fills the foot of the view, and the grid ends above it.
    const int bottom =
        level.header.add_type == kHungSubBoard ? G::rows : settled - kLowestAboveSettledRow;
    aim = {std::max(aim.row, settled - kAimAboveSettledRow), top, bottom};
  }
  return aims;
}

/// One attempt at a recipe; what went wrong, if anything, is left in `faults`.
Level Attempt(const Recipe& recipe, const Tuning& tuning, bool aim_at_view, Random& random,
              Faults& faults) {
  Level level;
  level.number = recipe.number;
  level.header.game_type = recipe.kind->game_type;

  Sketch sketch;
  for (const Drawing& motif : recipe.motifs) {
    sketch.Stack(motif);
    if (&motif != &recipe.motifs.front() && random.Range(0, 3) != 0) sketch.Garland();
  }
  if (recipe.kind->pivot == 0) {
    sketch.DressWalls();
    sketch.HangLoose();
  }
  level.board = sketch.Paint(ChoosePalette(recipe, recipe.colours - tuning.easing, random), random);
  if (recipe.kind->pivot != 0) level.board.Set(kHub, recipe.kind->pivot);
  if (!recipe.sub_board.marks.empty()) AddSubBoard(level, recipe.sub_board, random);
  faults = PlacementFaults(level);
  if (!faults.empty()) return level;

  Furnisher furnisher(level, sketch.DrawnInColour(), random);
  const std::vector<Aim> aims = StampAims(recipe, level, aim_at_view);
  for (std::size_t i = 0; i < aims.size(); ++i) {
    if (!furnisher.Press(recipe.stamps[i], aims[i].row, aims[i].top, aims[i].bottom)) {
      faults = {fmt::format("level {}: no room for {}", level.number, recipe.stamps[i].name)};
      return level;
    }
  }

  level.header.target = Goal(level, recipe.colours);
  const int bubbles = static_cast<int>(level.board.Filled().size() + level.layout.Filled().size());
  level.SetStock(tuning.stock > 0 ? tuning.stock
                                  : (recipe.kind->CountsShots() ? 1 : 3) * (20 + bubbles / 4));
  faults = LevelFaults(level);
  return level;
}

}  // namespace

Level Compose(const Recipe& recipe, const Tuning& tuning) {
  Random random(std::uint64_t{1000} * recipe.number + tuning.roll);
  Faults faults;
  bool aim_at_view = false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Level level = Attempt(recipe, tuning, aim_at_view, random, faults);
    if (faults.empty()) return level;
    // A level that is fair but for a goal out of sight is made again with its goal aimed lower.
    aim_at_view = aim_at_view || faults == ViewFaults(level);
  }
  throw std::runtime_error(faults.front());
}

std::vector<Level> ComposeAll(std::span<const Recipe> plan, const std::map<int, Tuning>& tunings) {
  std::vector<Level> levels;
  std::string failures;
  for (const Recipe& recipe : plan) {
    try {
      levels.push_back(
          Compose(recipe, tunings.contains(recipe.number) ? tunings.at(recipe.number) : Tuning()));
    } catch (const std::runtime_error& error) {
      failures += fmt::format("\n{}", error.what());
    }
  }
  if (!failures.empty()) throw std::runtime_error("the plan cannot be met:" + failures);
  return levels;
}

}  // namespace tavrinel::levelgen
