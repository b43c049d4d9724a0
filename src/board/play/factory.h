#pragma once

#include "board/grid/bubble.h"

namespace tavrinel {

/// Makes bubbles, and notes which kinds of obstacle the level has.
class BubbleFactory {
 public:
  explicit BubbleFactory(BubbleManager& board) : board_(board) {}

  bool haveBounce = false;
  bool haveScheme = false;
  bool haveEnergy = false;

  void Reset() { haveBounce = haveScheme = haveEnergy = false; }

  /// A bubble or piece of a board; `None` picks a colour. Without a parent it lies loose.
  Bubble& GetOneBubbleAtPosition(Vec2 position, BubbleType type, Object* parent = nullptr);

  /// A shot; `None` picks a colour. Colours come from the pool.
  Bubble& GetShooterBubbleAtPosition(Vec2 position, BubbleType type);

 private:
  BubbleType OrPicked(BubbleType type);
  Bubble& Enrol(Object& object, BubbleType type);

  BubbleManager& board_;
};

}  // namespace tavrinel
