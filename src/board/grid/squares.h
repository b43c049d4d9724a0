#pragma once

#include <vector>

#include "board/grid/geometry.h"
#include "engine/scene/object.h"

namespace tavrinel {

/// One marker object for each cell of a board that turns or falls. They move with their board, so
/// a square always tells where its cell is.
class Squares {
 public:
  /// Takes the next square; they come row by row.
  void Add(Object& square) { squares_.emplace_back(square); }

  Object& GetSquare(Index cell) const {
    return *squares_.at(cell.col + cell.row * G::cols - cell.row / 2);
  }

  std::size_t size() const { return squares_.size(); }

  /// Destroys them all.
  void Clear() {
    for (Object* square : squares_) Destroy(square);
    squares_.clear();
  }

 private:
  std::vector<Ref<Object>> squares_;
};

}  // namespace tavrinel
