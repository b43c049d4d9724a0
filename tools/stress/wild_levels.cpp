/*
 * Fills level files with random but well-formed content, three for each level: a header, the main
 * grid and a sub-board layout. WriteWildLevels hands one Random to WriteWildLevel for each level
 * in turn, so an added or dropped draw changes the rest of that level and the levels after it. A
 * Scribbler scatters codes over its rows as it is built and stamps pieces on top; WriteWildLevel
 * then sets pivots, ropes and markers over them, and Text gives the rows as the file holds them.
 * The level number alone decides the game type and the kind of sub-board.
 */
#include "stress/wild_levels.h"

#include <fmt/core.h>

#include <fstream>
#include <vector>

#include "board/grid/catalogue.h"
#include "board/grid/geometry.h"
#include "board/levels/level_format.h"
#include "board/state/game_type.h"
#include "engine/core/random.h"

namespace tavrinel::stress {
namespace {

constexpr GameType kTypes[] = {kTimed,   kTopRow,        kRescue, kTurningMonster, kBears,
                               kCeiling, kTurningEnergy, kLions,  kDragons};
constexpr AddType kAddTypes[] = {kNoSubBoard, kRotatingSubBoards, kHungSubBoard};
/// What a level file adds to the code of a bubble that monsters rest on.
constexpr int kSolid = 100;

/// A cell of a piece: so many steps to the right and down-right of its first.
struct Part {
  int right;
  int down;
  int code;
};
using Piece = std::vector<Part>;

// The centre comes first, then its six neighbours. {0, 1} is the step down-right and {-1, 1} the
// step down-left, as in every piece.
Piece Flower(int centre, int petal) {
  return {{0, 0, centre}, {-1, 0, petal}, {1, 0, petal}, {0, -1, petal},
          {1, -1, petal}, {-1, 1, petal}, {0, 1, petal}};
}

/// Draws one grid.
class Scribbler {
 public:
  Scribbler(Random& random, int rows) : random_(random), codes_(rows) {
    const int colors = random_.Range(1, 7);
    const int gaps = random_.Range(0, 50);
    const int oddities = random_.Pick(std::array{0, 10, 25, 50, 100});
    // A few kinds, many times over, meet each other more often than a little of everything does.
    std::vector<int> kinds(random_.Pick(std::array{2, 5, 40}));
    for (int& kind : kinds) kind = AnyCode();
    for (auto& row : codes_) {
      for (int& code : row) {
        // The second chance applies only to cells that the first left filled: with gaps at 20 and
        // oddities at 25, about 20% of the cells are empty, 20% take one of the kinds and 60% a
        // plain color.
        code = Chance(gaps)       ? 0
               : Chance(oddities) ? random_.Pick(kinds)
                                  : random_.Range(1, colors + 1);
      }
    }
    for (int pieces = random_.Range(0, 6); pieces > 0; --pieces) Stamp(AnyPiece(), Chance(40));
  }

  Index AnyCell() {
    return {random_.Range(0, static_cast<int>(codes_.size())), random_.Range(0, G::cols)};
  }

  // Cells outside the grid are dropped, so Stamp can let a piece hang over an edge, and a pivot
  // can be asked for in a grid too short to hold its cell.
  void Set(Index cell, int code) {
    if (cell.row >= 0 && cell.row < std::ssize(codes_) && cell.in_row())
      codes_[cell.row][cell.col] = code;
  }

  /// Adds rows that are empty but for a sub-board's marker.
  void AddMarker(int rows_down) {
    // The new rows start as zeros, which Text writes as empty cells.
    codes_.resize(codes_.size() + rows_down);
    Set({static_cast<int>(codes_.size()) - 1, random_.Range(3, 8)}, kSubBoardMarker);
  }

  std::string Text() const {
    std::string text;
    for (int row = 0; row < std::ssize(codes_); ++row) {
      for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
        const int code = codes_[row][cell.col];
        text += code == 0 ? "- " : std::to_string(code) + " ";
      }
      // Each code leaves a space behind it, and the row's last space becomes the line break: 0, 7,
      // 107 ends up as "- 7 107".
      text.back() = '\n';
    }
    return text;
  }

 private:
  bool Chance(int percent) { return random_.Range(0, 100) < percent; }

  int AnyCode() {
    if (Chance(25)) return random_.Range(Color31, Color47);
    if (Chance(8)) return random_.Range(Color201, Color208 + 1);
    return random_.Range(1, kSolid) + (Chance(15) ? kSolid : 0);
  }

  Piece AnyPiece() {
    const int monster = kSolid + random_.Pick(std::array{kBear, kLion, kDragon});
    // The whole list is built on each call, so the monster and the windmill's color are drawn
    // whichever piece is picked. A 0 in a piece clears its cell, which opens the way between
    // Color91 and Color92.
    const std::vector<Piece> pieces = {
        Flower(kBigAnimal, kBigAnimalFiller),
        Flower(random_.Range(Color201, Color206), kWindmillFiller),
        {{0, 0, kMiddleAnimal}, {0, -1, kMiddleAnimalFiller}, {1, -1, kMiddleAnimalFiller}},
        {{0, 0, kLeftBounce}, {0, -1, kLeftBounceTop}},
        {{0, 0, kRightBounce}, {1, -1, kRightBounceTop}},
        {{0, 0, kLeftTrack}, {1, -1, kLeftTrackTop}, {0, 1, kLeftTrackBottom}},
        {{0, 0, kRightTrack}, {0, -1, kRightTrackTop}, {-1, 1, kRightTrackBottom}},
        {{0, 0, Color91}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, Color92}},
        {{0, 0, Color93}, {4, -4, Color94}},
        {{0, 0, Color95}, {0, -4, Color96}},
        {{0, 0, monster}, {-1, 1, kSolid + Color1}, {0, 1, kSolid + Color1}},
    };
    return random_.Pick(pieces);
  }

  void Stamp(const Piece& piece, bool broken) {
    const Index first = AnyCell();
    for (const Part& part : piece) {
      if (broken && Chance(35)) continue;
      const int row = first.row + part.down;
      // Rows are staggered by half a cell, so a step down-right moves one column on from an odd
      // row and none from an even one. The two shifts account for that: {0, 1} from row 3, column
      // 4 lands in row 4, column 4 + 0 + 2 - 1 = 5, but from row 2, column 4 it lands in row 3,
      // column 4.
      Set({row, first.col + part.right + (row >> 1) - (first.row >> 1)}, part.code);
    }
  }

  Random& random_;
  std::vector<std::array<int, G::cols>> codes_;
};

void WriteWildLevel(const std::filesystem::path& folder, int level, Random& random) {
  const auto write = [&](const std::string& resource, const std::string& text) {
    std::ofstream(folder / (resource + ".txt")) << text;
  };
  const auto mostly = [&] { return random.Range(0, 8) != 0; };
  // Every game type with every kind of sub-board, in turn.
  const auto kind =
      static_cast<std::size_t>(level - 1) % (std::size(kTypes) * std::size(kAddTypes));
  // Level 5 has kind 4: 4 / 3 = 1 gives kTopRow, and 4 % 3 = 1 gives kRotatingSubBoards.
  const GameType type = kTypes[kind / std::size(kAddTypes)];
  const AddType add_type = kAddTypes[kind % std::size(kAddTypes)];
  const bool turns = type == kTurningMonster || type == kTurningEnergy;

  Scribbler grid(random, turns ? random.Range(5, 12) : random.Range(1, mostly() ? 12 : 30));
  // This comes after the pieces are stamped, so none of them covers the pivot; a rope or marker
  // set below still may.
  if (turns && mostly())
    grid.Set(kPivotCell, type == kTurningMonster ? kPivotMonster : kEnergyCore);
  for (int i = random.Range(mostly() ? 1 : 0, 4); add_type != kNoSubBoard && i > 0; --i) {
    const int rope = random.Range(Color81, Color87);
    if (add_type == kHungSubBoard) grid.Set(grid.AnyCell(), rope);
    // Usually a marker goes into new rows under the grid: one in each round for rotating boards,
    // but for a hung board only in the last round, once its ropes are placed, so that no rope
    // lands in the new rows.
    if (turns || !mostly()) {
      grid.Set(grid.AnyCell(), kSubBoardMarker);
    } else if (add_type == kRotatingSubBoards || i == 1) {
      grid.AddMarker(random.Range(1, 6));
    }
  }

  // Now and then a hung board as deep as a layout may be.
  const int layout_rows =
      add_type == kHungSubBoard && !mostly() ? kHungBoardRows : kRotatingBoardRows;
  Scribbler layout(random, random.Range(1, layout_rows + 1));
  if (add_type == kRotatingSubBoards && mostly()) layout.Set(kPivotCell, kSubBoardPivot);

  const int shots = random.Range(0, 60);
  const int goal = random.Range(0, type == kTimed ? 60 : 12);
  write(HeaderResource(level), fmt::format("{} shots\ntype {}\ngoal {}\nsubboard {}\n", shots,
                                           static_cast<int>(type), goal, add_type));
  write(GridResource(level), grid.Text());
  write(LayoutResource(level), layout.Text());
}

}  // namespace

void WriteWildLevels(const std::filesystem::path& folder, int count, std::uint64_t seed) {
  std::filesystem::create_directories(folder);
  Random random(seed);
  for (int level = 1; level <= count; ++level) WriteWildLevel(folder, level, random);
}

}  // namespace tavrinel::stress
