/*
 * Keeps the bubbles of a board in one flat array, row after row, with a count for each row, a
 * total and the deepest occupied row beside it. Set and Remove change all of these together, along
 * with the bubble's link to its store. Searches by test start at the deepest row and walk up, so
 * they rely on that bookkeeping. Resize has to run before the first Set, as a new store has no
 * rows.
 */
#include "board/grid/cell_store.h"

#include <algorithm>

#include "board/state/game_type.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

/// Pushes a bubble out and lets it spring back.
void Nudge(Bubble& bubble, Vec2 push, float seconds) {
  Object& object = bubble.object();
  if (object.scale().x == kUnwrappedScale && !IsBoardPivot(bubble.type)) {
    ScaleTo(object, 1, 0.2f).SetEase(Ease::kInOutSine);
    ScaleTo(object, kUnwrappedScale, 0.2f).SetDelay(0.2f);
  }
  // A second shake can begin before the first is over, and must not take that place for home.
  if (!bubble.rest_position) bubble.rest_position = object.local_position();
  const Vec2 rest = *bubble.rest_position;
  LocalMoveTo(object, rest + push, seconds).SetEase(Ease::kOutQuad);
  LocalMoveTo(object, rest, seconds).SetEase(Ease::kOutBack).SetDelay(seconds);
}

}  // namespace

void CellStore::Set(Index cell, Bubble& bubble) {
  Remove(cell);
  // The old cell is read from the bubble, so it must be emptied before SetGrid overwrites it. A
  // bubble set again into its own cell is already unlinked here.
  if (bubble.store_) bubble.store_->Remove(bubble.cell());
  cells_.at(cell.row * G::cols + cell.col) = bubble;
  bubble.store_ = this;
  bubble.SetGrid(cell.row, cell.col);
  ++row_counts_[cell.row];
  ++count_;
  max_row_ = std::max(max_row_, cell.row);
}

// When the deepest row runs empty, the mark climbs past the empty rows above it: with row counts
// 3, 2, 0, 1, losing the bubble of row 3 moves it from 3 to 1.
void CellStore::Remove(Index cell) {
  Bubble* bubble = Get(cell);
  if (!bubble) return;
  bubble->store_ = nullptr;
  cells_[cell.row * G::cols + cell.col] = nullptr;
  --row_counts_[cell.row];
  --count_;
  while (max_row_ >= 0 && row_counts_[max_row_] == 0) --max_row_;
}

Cells CellStore::Occupied() const {
  Cells occupied;
  occupied.reserve(count_);
  for (int row = 0; row <= max_row_; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      if (Get(row, col)) occupied.push_back({row, col});
    }
  }
  return occupied;
}

Bubble* CellStore::Touching(Vec2 point, float epsilon, Reach reach) const {
  return FindWithinReach(
      [&](const Bubble& bubble) { return IsCloseEnough(point, bubble.position(), epsilon); },
      reach);
}

void CellStore::BullShake(Index landing) { Shake(landing, 8, 1); }

void CellStore::BullShakeRotate(Index landing) { Shake(landing, 15, 2); }

void CellStore::Resize(int rows) {
  // This still needs the old size. It unlinks each bubble and brings the total to 0 and the
  // deepest row to -1 before the array is replaced.
  for (const Index cell : Occupied()) Remove(cell);
  _rows = rows;
  cells_.assign(static_cast<std::size_t>(rows) * G::cols, nullptr);
  row_counts_.assign(rows, 0);
}

std::vector<Bubble*> CellStore::Lowest(int rows, TypeTest test) const {
  std::vector<Bubble*> found;
  // The test gives false even for a match, so the walk visits every row asked for.
  FindUpward(max_row_, max_row_ - rows + 1, [&](Bubble& bubble) {
    if (test(bubble.type)) found.push_back(&bubble);
    return false;
  });
  return found;
}

std::vector<BubbleType> CellStore::DistinctTypes(const std::vector<Bubble*>& bubbles) {
  std::vector<BubbleType> types;
  for (const Bubble* bubble : bubbles) {
    if (std::ranges::find(types, bubble->type) == types.end()) types.push_back(bubble->type);
  }
  return types;
}

// A shot in row 5 shakes rows 5 to 2; row 0 never moves. With lift 8 and step 1, five bubbles in a
// row are pushed up by 7, 6, 5, 4 and 3, each faster than the last. Gaps and lasers use up no
// step.
void CellStore::Shake(Index landing, float lift, float lift_step) {
  float sideways = 7;
  for (int row = landing.row; row > std::max(landing.row - 4, 0); --row) {
    float upward = lift;
    float seconds = 0.4f;
    for (int col = landing.col - 2; col <= landing.col + 2; ++col) {
      Bubble* bubble = Get(row, col);
      if (!bubble || IsLaser(bubble->type)) continue;
      seconds -= 0.05f;
      upward -= lift_step;
      Nudge(*bubble, {col <= landing.col ? -sideways : sideways, upward}, seconds);
    }
    sideways -= 1;
  }
}

void BubbleGrid::Reset() {
  Resize(G::rows + 1);
  const auto of_last_attempt = [](const Object& object) {
    return object.tag == "ball" || object.tag == kPooledTag ||
           (GameTypeIs(kTurningMonster) && object.name == "honglong");
  };
  for (Object* object : scene().FindAll(of_last_attempt)) object->Destroy();
}

std::vector<BubbleType> BubbleGrid::GetAllUniqueTypes() const {
  if (IsTurningGame()) return DistinctTypes(Lowest(_rows, IsBoardColor));
  const int rows = Commondata::level_number <= 5 ? 4 : 8;
  const std::vector<Bubble*> near = Lowest(rows, IsBoardColor);
  // Without a board colour in the lowest 4 or 8 rows, the search widens to 7 or 11, and may still
  // find none.
  return DistinctTypes(near.empty() ? Lowest(rows + 3, IsBoardColor) : near);
}

std::vector<Bubble*> BubbleGrid::GetAllBubbleCanMoveTo() const {
  return Lowest(GameTypeIs(kTurningMonster) ? _rows : 8, IsColor);
}

Cells BubbleGrid::GetAllBubbleLightning(BubbleType typeTemp) const {
  Cells struck;
  FindUpward(MaxRow(), GameTypeIs(kTurningMonster) ? 0 : MaxRow() - 9, [&](const Bubble& bubble) {
    if (bubble.type == typeTemp) struck.push_back(bubble.cell());
    return false;
  });
  return struck;
}

}  // namespace tavrinel
