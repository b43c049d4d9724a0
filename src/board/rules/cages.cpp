/*
 * Frees caged animals of three and seven cells, whichever cell is hit, and holds the rescue steps
 * they share. The rest of a cage is found from the hit cell by position and type, and the isRanged
 * marks keep a three-cell cage from being freed twice. SaveAnimalFriend then flies the animal to
 * the goal that RescueFlightOf names.
 */
#include "board/play/bubble_manager.h"
#include "board/rules/board_rules.h"

namespace tavrinel {

void BoardRules::RemoveMiddleFriend(Index cell) {
  Bubble* hit = cells_.Get(cell);
  if (!hit || (hit->type != kMiddleAnimal && hit->type != kMiddleAnimalFiller)) return;
  if (std::exchange(hit->isRanged, true)) return;

  Cells cage = GetRangeOfMiddleFriend(cell, hit->type == kMiddleAnimal);
  cage.push_back(cell);
  for (const Index part : cage) {
    Bubble& bubble = *cells_.Get(part);
    if (bubble.type == kMiddleAnimal) {
      PlaySound("savedog");
      Rescue(bubble);
    }
    bubble.object().Destroy();
  }
}

void BoardRules::RemoveBigFriend(Index cell) {
  Bubble* hit = cells_.Get(cell);
  if (!hit || (hit->type != kBigAnimal && hit->type != kBigAnimalFiller)) return;
  if (!TakeFlower(cell, kBigAnimalFiller, [](BubbleType t) { return t == kBigAnimal; })) return;
  PlaySound("savedog");
  board_.referee.setTargetCurNum(1);
  SaveAnimalFriend(*hit, false, 7);
}

Cells BoardRules::GetRangeOfMiddleFriend(Index cell, bool isMiddle) {
  Cells found;
  const auto look = [&](Index at, BubbleType expected) {
    Bubble* bubble = cells_.Get(at);
    if (bubble && bubble->type == expected && !std::exchange(bubble->isRanged, true)) {
      found.push_back(at);
    }
  };
  // The animal sits below its two fillers: from the animal both are looked for above, while from a
  // filler the other one is beside it and the animal below.
  look(isMiddle ? cell.up_left() : cell.left(), kMiddleAnimalFiller);
  look(isMiddle ? cell.up_right() : cell.right(), kMiddleAnimalFiller);
  // An animal in the lowest row is not found from above: it is freed when it drops.
  if (!isMiddle && cell.row + 1 < cells_.MaxRow()) {
    look({cell.row + 1, cell.col}, kMiddleAnimal);
    look(cell.odd() ? cell.down_right() : cell.down_left(), kMiddleAnimal);
  }
  return found;
}

void BoardRules::SaveAnimalFriend(Bubble& b, bool isScale, int type) {
  // Scale 0 hides the animal's own bubble as its flight starts.
  if (isScale) b.object().SetScale(0);
  const RescueFlight flight = RescueFlightOf(type);
  board_.effects.FlyAnimal(b.position(), type, flight.goal, flight.end_scale);
}

void BoardRules::Rescue(Bubble& animal) {
  const int cage_cells = animal.type == kSmallAnimal ? 1 : animal.type == kMiddleAnimal ? 3 : 7;
  animal.isRanged = true;
  board_.referee.setTargetCurNum(1);
  SaveAnimalFriend(animal, cage_cells == 1, cage_cells);
  animal.object().Destroy();
}

// Takes the hit cell first, then looks for a centre among its neighbours if a petal was hit, and
// last takes the petals around that centre. With no centre found, the petals around the hit cell
// still go and the answer is false.
bool BoardRules::TakeFlower(Index cell, BubbleType petal, bool (*is_centre)(BubbleType)) {
  const Bubble* hit = cells_.Get(cell);
  if (!hit || (hit->type != petal && !is_centre(hit->type)) || !Take(cell, hit->type)) return false;

  Index centre = cell;
  bool has_centre = hit->type != petal;
  for (const Index neighbour : GetRange(cell)) {
    const BubbleType type = cells_.Get(neighbour)->type;
    if (has_centre || !is_centre(type) || !Take(neighbour, type)) continue;
    centre = neighbour;
    has_centre = true;
  }
  for (const Index neighbour : GetRange(centre)) Take(neighbour, petal);
  return has_centre;
}

}  // namespace tavrinel
