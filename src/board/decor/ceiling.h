#pragma once

#include "engine/scene/component.h"

namespace tavrinel {

class BubbleManager;

/// Keeps its object on the top edge of the classic board. While the board is still rising from
/// below, the ceiling waits for it overhead.
class Ceiling : public Component {
 public:
  /// Where the top of a board with few rows comes to rest.
  static constexpr float kLowestRest = 553;

  /// `canopy` is what the board hangs from in the game types whose ceiling stays put.
  Ceiling(const BubbleManager& board, Object& canopy) : board_(board), canopy_(canopy) {}

 private:
  void BeforeDraw() override;

  const BubbleManager& board_;
  Object& canopy_;
};

}  // namespace tavrinel
