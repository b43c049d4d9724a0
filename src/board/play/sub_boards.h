#pragma once

#include <vector>

#include "board/play/ports.h"

namespace tavrinel {

/// The rope that hangs from a bubble, if one does.
Object* RopeOf(const Bubble& bubble);

/// The rows that the scroll shows under a hung board whose outer ropes hang `span` columns apart:
/// less room under ropes that stand far apart.
constexpr int RoomUnderRopes(int span) { return span >= 9 ? 2 : span >= 6 ? 3 : 5; }

/// What the classic board knows of the level's wheels or its hung board.
class SubBoards {
 public:
  /// A wheel's place in the level.
  struct Slot {
    Ref<RotatingBoard> control;
    /// The row of its marker; -1 once it has fallen.
    int row = -1;
  };

  /// The rows that the scroll shows under the deepest wheel's marker.
  static constexpr int kRowsUnderWheel = 2;

  explicit SubBoards(BubbleManager& board) : board_(board) {}

  std::vector<Slot> moveList;
  Ref<HungBoard> createMesh;
  /// The row of the deepest wheel, or of the last rope bubble.
  int rowOfMoveR = 0;
  /// Ropes that still hold the hung board.
  int hingeNumber = 0;
  /// Rows to show below the hung board.
  int AddLine = RoomUnderRopes(0);

  /// Clears away the last attempt's and prepares for the level's kind.
  void Reset();
  void ResetMoveList();
  /// Puts a sub-board at a marker.
  void PlaceAt(Vec2 position, int row);
  /// Counts a rope bubble, whose rope follows a second later.
  void AddRope(Bubble& one);
  /// Lays the layout on every sub-board.
  void Build();

  /// A rope bubble is being removed; the board falls with the last.
  void CutRope(Bubble& one);
  /// The wheel in a slot has fallen.
  void ReleaseSlot(int slot);
  /// The level is won.
  void DropAll();

  /// The hung board is in play.
  bool Hanging() const;
  /// The deepest row of the classic grid that the live sub-board needs in view, or 0.
  int numberTemp();
  /// The lowest sub-board in play.
  SubBoard* Lowest() const;

 private:
  Routine setCreater(Ref<Bubble> one);

  BubbleManager& board_;
  int colMin = 10;
  int colMax = 0;
};

}  // namespace tavrinel
