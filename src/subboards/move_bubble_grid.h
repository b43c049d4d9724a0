#pragma once

#include "board/grid/cell_store.h"

namespace tavrinel {

/// The tag of the bubbles laid out on a sub-board.
inline constexpr std::string_view kSubBoardTag = "moveball";

/// The cells of a sub-board.
class MoveBubbleGrid : public CellStore {
 public:
  /// Empties it at the size in `G`; the hung board's also destroys the last attempt's bubbles.
  void ResetBox();

  std::vector<BubbleType> GetAllUniqueTypes() const override;
  std::vector<Bubble*> GetAllBubbleCanMoveTo() const override;
  /// The colours of the three rows above the deepest, from the top down.
  std::vector<BubbleType> GetAllWindowShowUniqueTypes() const;
};

/// Marks a sub-board's square with its cell.
class MoveMode : public Component {
 public:
  int boxRow = 0;
  int boxCol = 0;
};

}  // namespace tavrinel
