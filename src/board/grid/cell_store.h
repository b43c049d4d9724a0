#pragma once

#include <algorithm>
#include <vector>

#include "board/grid/bubble.h"
#include "board/grid/geometry.h"
#include "engine/scene/component.h"

namespace tavrinel {

/// The cells of a board. A bubble in it knows its cell, and empties it when it is destroyed.
class CellStore : public Component {
 public:
  /// The bubble in a cell; null when it is empty or outside the store.
  Bubble* Get(Index cell) const {
    const bool inside = cell.row >= 0 && cell.row < _rows && cell.col >= 0 && cell.col < G::cols;
    return inside ? cells_[cell.row * G::cols + cell.col].get() : nullptr;
  }
  Bubble* Get(int row, int col) const { return Get({row, col}); }

  /// Puts a bubble into a cell, which must lie inside the store.
  void Set(Index cell, Bubble& bubble);
  /// Empties a cell and leaves its bubble as it is.
  void Remove(Index cell);

  /// The deepest row that holds a bubble, or -1.
  int MaxRow() const { return max_row_; }
  int Count() const { return count_; }

  /// The cells that hold a bubble, row by row from the top.
  Cells Occupied() const;

  /// Which rows a search looks at.
  enum class Reach {
    /// The 13 deepest.
    kLowest,
    /// Every row, as the flying shot and the aim line touch bubbles in every row.
    kEveryRow,
  };

  /// The first bubble to pass `test` among the rows within reach, from the deepest up.
  template <class Test>
  Bubble* FindWithinReach(const Test& test, Reach reach = Reach::kLowest) const {
    return FindUpward(max_row_, reach == Reach::kLowest ? max_row_ - kReach : 0, test);
  }
  /// The first bubble to pass `test` from row `lowest` up to row `highest`, from the deepest up.
  template <class Test>
  Bubble* FindInRows(int lowest, int highest, const Test& test) const {
    return FindUpward(std::min(lowest, max_row_), highest, test);
  }
  /// The first bubble within reach that a bubble at `point` would touch.
  Bubble* Touching(Vec2 point, float epsilon, Reach reach = Reach::kLowest) const;
  /// How many rows above the deepest the lowest reach looks.
  static constexpr int kReach = 12;

  /// The colours that the next shot may have.
  virtual std::vector<BubbleType> GetAllUniqueTypes() const = 0;
  /// The bubbles that a cloud may hop to, lowest first.
  virtual std::vector<Bubble*> GetAllBubbleCanMoveTo() const = 0;

  /// Shakes the bubbles above a shot that stuck; the second is for boards that turn.
  void BullShake(Index landing);
  void BullShakeRotate(Index landing);

 protected:
  /// Empties the store and gives it a new size.
  void Resize(int rows);

  /// The first bubble to pass `test`, from row `lowest` up to row `highest`.
  template <class Test>
  Bubble* FindUpward(int lowest, int highest, const Test& test) const {
    for (int row = lowest; row >= std::max(highest, 0); --row) {
      for (int col = 0; col < G::cols; ++col) {
        if (Bubble* bubble = Get(row, col); bubble && test(*bubble)) return bubble;
      }
    }
    return nullptr;
  }

  using TypeTest = bool (*)(BubbleType);
  /// The bubbles of the deepest `rows` rows whose type passes a test, lowest first.
  std::vector<Bubble*> Lowest(int rows, TypeTest test) const;
  /// The types of these bubbles, each once, in the order met.
  static std::vector<BubbleType> DistinctTypes(const std::vector<Bubble*>& bubbles);

  int _rows = 0;

 private:
  void Shake(Index landing, float lift, float lift_step);

  std::vector<Ref<Bubble>> cells_;
  std::vector<int> row_counts_;
  int max_row_ = -1;
  int count_ = 0;
};

/// The cells of the classic board.
class BubbleGrid : public CellStore {
 public:
  /// Empties it and destroys every bubble of the last attempt.
  void Reset();

  std::vector<BubbleType> GetAllUniqueTypes() const override;
  std::vector<Bubble*> GetAllBubbleCanMoveTo() const override;
  /// The cells of one colour that a lightning strikes.
  Cells GetAllBubbleLightning(BubbleType typeTemp) const;
};

}  // namespace tavrinel
