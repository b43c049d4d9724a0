/*
 * Works out what a landing does without running the game: a copy of the filling is changed step by
 * step and returned with its tallies. A coloured shot first matches and then sets off the special
 * pieces beside it, while other shots clear a row or their surroundings. Cells leave the board
 * through `Clear`, which keeps the occupied cells, the pieces and the colours in step. Loose
 * bubbles are worked out last, and only for an expert.
 */
#include "autoplay/aftermath.h"

namespace tavrinel::autoplay {
namespace {

constexpr int kSmallestMatch = 3;
constexpr int kJetLength = 3;
constexpr int kLightningRows = 10;

CellSet RowOf(Spot spot) {
  const int row = CellSet::CellOf(spot).row;
  return CellSet::Rows(row, row);
}

/// The rules of a landing, on sets of cells.
class Imagination {
 public:
  Imagination(const BoardSight& board, const Filling& before, Spot landing, BubbleType shot)
      : board_(board), after_{before}, landing_(CellSet::Of(landing)), shot_(shot) {}

  Aftermath Run(Eye eye) {
    // `Remove` touches occupied cells only, so without this the shot itself could never be taken
    // away.
    now().occupied |= landing_;
    if (IsBoardColor(shot_)) {
      // Comes before the look at the neighbours: a dormant piece woken by the match is no longer
      // among the pieces, and so is not set off.
      Match();
      (landing_.Beside() & board_.touchy & now().pieces).ForEach([this](Spot spot) {
        SetOff(spot);
      });
      if (landing_ & board_.thorny) Remove(landing_);
    } else if (shot_ == kRowShot) {
      Remove(RowOf(landing_.First()));
    } else {
      // Reaches two cells out, up to 19 cells in open space. The inner mask drops unused bits,
      // from which the blast would otherwise spread on.
      Remove(landing_ | (landing_.Beside() & board_.cells).Beside());
    }
    if (removed_ && eye == Eye::kExpert) DropLoose();
    return after_;
  }

 private:
  Filling& now() { return after_.filling; }
  // Valid only for a shot of a board colour, since the index counts from `Color1`. Its callers are
  // all reached through that branch of `Run`.
  CellSet& own_color() { return now().colors[shot_ - Color1]; }

  void Match() {
    const CellSet group = landing_.Spread(own_color());
    own_color() |= landing_;
    const int size = group.Count();
    if (size < kSmallestMatch) return;
    after_.matched = size;
    // Woken pieces become plain bubbles, in their own colour if wrapped and otherwise in the
    // shot's. The group was fixed before, so they outlast this match.
    const CellSet woken = group.Beside() & board_.dormant & now().pieces;
    now().pieces -= woken;
    woken.ForEach([this](Spot spot) {
      const BubbleType type = board_.types[spot];
      now().colors[(IsWrapped(type) ? Unwrapped(type) : shot_) - Color1].Add(spot);
    });
    Remove(group);
  }

  void SetOff(Spot spot) {
    // The neighbours were listed before the first one went off, and a bomb among them may have
    // removed this one since.
    if (!now().pieces.Has(spot)) return;
    const CellSet piece = CellSet::Of(spot);
    const BubbleType type = board_.types[spot];
    if (type == kMoreShots) after_.shots_gained += 3;
    if (type == kFewerShots) after_.shots_gained -= 3;

    if (type == kVortex) {
      Remove(landing_);
    } else if (board_.thick.Has(spot)) {
      // Only the tally records the crack; the piece stays in the filling.
      ++after_.chipped;
      Remove(landing_);
    } else if (type == kAddBubbles) {
      const CellSet added = (piece.Beside() & board_.cells) - now().occupied;
      now().occupied |= added;
      own_color() |= added;
    } else if (IsEmitter(type)) {
      Erupt(CellSet::CellOf(spot), type);
    } else if (type == kLightning) {
      Strike(piece);
    } else if (IsCloud(type)) {
      ++after_.chipped;
    } else {
      Remove(piece | landing_);
    }
  }

  void Strike(const CellSet& piece) {
    if (board_.kind == BoardSight::Kind::kWheel || board_.kind == BoardSight::Kind::kHung) return;
    const int deepest = CellSet::CellOf(now().occupied.Last()).row;
    // If the deepest occupied row is 14, this takes plain bubbles of the shot's colour in rows 5
    // to 14. `Rows` cuts off a start above row 0.
    Remove(piece |
           ((own_color() - now().pieces) & CellSet::Rows(deepest + 1 - kLightningRows, deepest)));
  }

  void Erupt(Index emitter, BubbleType type) {
    CellSet snow = CellSet::Of(CellSet::SpotOf(emitter));
    const auto jet = [&](Index (Index::*step)() const) {
      Index cell = emitter;
      for (int i = 0; i < kJetLength; ++i) {
        if (CellSet::Holds(cell = (cell.*step)())) snow.Add(CellSet::SpotOf(cell));
      }
    };
    if (type == kEruptsLeft || type == kEruptsBothWays) jet(&Index::left);
    if (type == kEruptsRight || type == kEruptsBothWays) jet(&Index::right);
    if (type == kEruptsUpLeft) jet(&Index::up_left);
    if (type == kEruptsUpRight) jet(&Index::up_right);
    // Strips colours and pieces first, so that the snow is left occupied but matches nothing.
    Clear(snow);
    now().occupied |= snow;
  }

  /// Removes bubbles, and sets off the bombs among them.
  void Remove(CellSet cells) {
    cells = (cells & now().occupied) - board_.pivot;
    const CellSet pieces = cells & now().pieces & board_.touchy;
    // Must come before the bombs go off: two neighbouring bombs would otherwise set each other off
    // without end.
    Clear(cells);
    removed_ = true;
    pieces.ForEach([this](Spot spot) {
      if (board_.types[spot] == kRangeBomb) Remove(CellSet::Of(spot).Beside());
      if (board_.types[spot] == kRowBomb) Remove(RowOf(spot));
    });
  }

  void DropLoose() {
    // Whatever cannot be reached from an occupied anchor falls. Bombs among it do not go off, as
    // `Clear` is used rather than `Remove`.
    const CellSet loose = now().occupied - (board_.anchors & now().occupied).Spread(now().occupied);
    after_.dropped = loose.Count();
    Clear(loose);
  }

  void Clear(const CellSet& cells) {
    now().occupied -= cells;
    now().pieces -= cells;
    for (CellSet& color : now().colors) color -= cells;
  }

  const BoardSight& board_;
  Aftermath after_;
  const CellSet landing_;
  const BubbleType shot_;
  bool removed_ = false;
};

}  // namespace

Aftermath Imagine(const BoardSight& board, const Filling& before, Spot landing, BubbleType shot,
                  Eye eye) {
  return Imagination(board, before, landing, shot).Run(eye);
}

}  // namespace tavrinel::autoplay
