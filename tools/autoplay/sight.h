#pragma once

#include <array>
#include <vector>

#include "autoplay/cell_set.h"
#include "board/grid/catalogue.h"

namespace tavrinel {
class BubbleManager;
}

namespace tavrinel::autoplay {

inline constexpr int kColors = 6;

/// What shots change on a board.
struct Filling {
  CellSet occupied;
  /// What matches each colour, from the first on.
  std::array<CellSet, kColors> colors;
  /// The cells that still hold the piece that was seen in them; no plain bubble is among them.
  CellSet pieces;
};

/// The lowest rows of one board: the classic one, a wheel or the hung one.
struct BoardSight {
  enum class Kind { kClassic, kTurning, kWheel, kHung };

  Kind kind = Kind::kClassic;
  /// The board's row that is row 0 here.
  int first_row = 0;
  /// From the plane in which cell (0, 0) lies at the origin to the world.
  Affine frame;
  Filling filling;
  std::array<BubbleType, CellSet::kSpots> types{};

  /// The cells that a shot can come to rest in, and those that everything hangs from.
  CellSet cells;
  CellSet anchors;
  /// The pivot, which no shot removes.
  CellSet pivot;
  /// The bubbles that stop a shot.
  CellSet solid;
  /// The height of the lowest of them.
  float underside = 1e8f;
  /// The cells in which a wall's thorns pop a shot.
  CellSet thorny;
  /// Pieces that a match beside them turns into a colour, and those that a landing sets off.
  CellSet dormant;
  CellSet touchy;
  /// Snow that takes two hits yet.
  CellSet thick;
  /// The bubbles that a monster can rest on.
  CellSet supports;

  static Vec2 InPlane(Index cell) {
    return {G::radius * static_cast<float>(2 * cell.col + (cell.row & 1)),
            -kRowHeight * static_cast<float>(cell.row)};
  }
  Vec2 Centre(Spot spot) const { return frame.Point(InPlane(CellSet::CellOf(spot))); }
  bool turns() const { return kind == Kind::kTurning || kind == Kind::kWheel; }
};

/// A convex shape that throws the shot back or burns it.
struct Barrier {
  /// Its corners in its own frame, counterclockwise; a round one has only its centre.
  std::vector<Vec2> corners;
  float rounding = 0;
  Vec2 origin{0, 0};
  float rotation = 0;
  /// Degrees a second.
  float spin = 0;
  /// No part of it is farther from the origin.
  float extent = 0;
  bool burns = false;
  /// The piece that it belongs to.
  BubbleType piece = None;

  /// The point of its outline that will be nearest to `point` in so many seconds.
  Vec2 Nearest(Vec2 point, float seconds) const;
};

/// The mouth of an energy tube, and where and which way it lets the shot out.
struct Tube {
  Vec2 mouth;
  float reach;
  Vec2 exit;
  Vec2 direction;
};

/// What a player sees of a level at one moment, or has seen go by in its opening.
struct Sight {
  /// The classic board first, then the sub-boards in play, lowest first.
  std::vector<BoardSight> boards;
  std::vector<Barrier> barriers;
  std::vector<Tube> tubes;
  std::vector<Vec2> monsters;
  LBRect bounds;
  Vec2 launcher{0, 0};
  /// The height of the ceiling's danger line.
  float danger = 0;

  BubbleType shot = None;
  /// The bubble that a swap would load, if one can be made.
  BubbleType waiting = None;
  int streak = 0;
  /// What the goal counter lacks.
  int missing = 0;

  /// Something in it turns or swings.
  bool moving() const;
};

Sight Look(const BubbleManager& board);

}  // namespace tavrinel::autoplay
