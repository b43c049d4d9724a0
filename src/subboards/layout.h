#pragma once

#include "board/play/ports.h"

namespace tavrinel {

/// How a kind of sub-board is laid out.
struct LayoutKind {
  int rows;
  /// The top edge of row 0, from the board's origin.
  float row_origin;
  /// The physics layer of its bubbles.
  int layer;
};

/// Makes a sub-board's squares and lays the level's layout on them. Throws `LevelError` when the
/// layout is missing or bad.
void LayLayout(BubbleManager& board, SubBoard& sub_board, const LayoutKind& kind);

/// Empties the cell of a sub-board's monster once it has fallen or rolled out of it.
class MonsterPerch : public Component {
 public:
  explicit MonsterPerch(Object& square) : square_(square) {}

 private:
  void FixedUpdate() override;

  Ref<Object> square_;
};

}  // namespace tavrinel
