/*
 * Decides what becomes of each bubble that leaves a sub-board, either singly through RemoveOne or
 * all together through DropAll. The shared class handles clouds, cages and falling, and leaves the
 * freeing of animals to the two kinds of board. Each kind also watches for the removal of what it
 * hangs by, the pivot cell or the anchor cell, and then brings the whole board down.
 */
#include "subboards/sub_board_rules.h"

#include "board/play/bubble_manager.h"
#include "board/state/object_names.h"
#include "engine/graphics/sprite.h"

namespace tavrinel {

namespace {

constexpr BoardRules::Traits kSubBoard{.ropes_match = false,
                                       .every_adder_acts = true,
                                       .range_shot_pops = true,
                                       .core_freezes = true,
                                       .blocks_end_flight = true};

/// A caged animal that has not been counted yet.
bool IsCaptive(const Bubble& bubble) {
  // A large animal stops being a captive once isRanged is set, which keeps it from being freed
  // twice. A small one has no such mark.
  return bubble.type == kSmallAnimal || (IsLargeAnimal(bubble.type) && !bubble.isRanged);
}

}  // namespace

SubBoardRules::SubBoardRules(BubbleManager& board, SubBoard& owner)
    : BoardRules(board, *owner.boxGrid, kSubBoard), owner_(owner) {}

void SubBoardRules::DropAll() {
  for (const Index cell : cells_.Occupied()) {
    Bubble& bubble = *cells_.Get(cell);
    cells_.Remove(cell);
    ShedCloud(bubble);
    if (FreesAnimalsInFall() && IsCaptive(bubble)) FreeAnimal(bubble);
    // A cage filler's picture is switched on so that it can be seen falling.
    if (FreesAnimalsInFall() && IsCageFiller(bubble.type)) bubble.render().SetEnabled(true);
    if (bubble.type == kRangeBomb || IsBounceTop(bubble.type)) bubble.object().Destroy();
    LetFall(bubble);
  }
}

void SubBoardRules::RemoveOne(const Removal& removal) {
  Bubble& bubble = removal.bubble;
  ShedCloud(bubble);
  // A small animal is freed whether it is popped or dropped, a large one only when dropped.
  // Popping a large animal's cell goes on to BreakCage instead.
  if (bubble.type == kSmallAnimal || (removal.drops() && IsCaptive(bubble))) {
    FreeAnimal(bubble);
  } else if (!removal.drops()) {
    BreakCage(removal.cell);
    // Pops follow one another by place: place 4 waits 0.05 * 4 = 0.2.
    Pop(removal, 0.05f * static_cast<float>(removal.place));
  } else if (IsBounceBoard(bubble.type)) {
    bubble.object().Destroy();
  } else if (bubble.type != kDragon) {
    if (IsCageFiller(bubble.type)) bubble.render().SetEnabled(true);
    LetFall(bubble);
  }
}

BoardRules::RescueFlight SubBoardRules::RescueFlightOf(int cage_cells) const {
  // A cage of one cell gets 0.8, one of three 0.2, and any other count 0.15.
  return {board_.effects.GoalPoint(), cage_cells == 1 ? 0.8f : cage_cells == 3 ? 0.2f : 0.15f};
}

std::vector<Bubble*> SubBoardRules::CloudTargets() const {
  std::vector<Bubble*> own = cells_.GetAllBubbleCanMoveTo();
  // A cloud goes to the classic board's bubbles only when the sub-board offers none.
  if (own.empty()) return board_._grid.GetAllBubbleCanMoveTo();
  return own;
}

void RotatingRules::BeforeRemoving(const Removal& removal) {
  // Losing the pivot drops the bubbles first, and then the wheel gives up its slot and is
  // discarded.
  if (removal.bubble.type != kSubBoardPivot) return;
  wheel_.dropAllBox();
  wheel_.dropRotateMove();
}

void RotatingRules::FreeAnimal(Bubble& animal) {
  // Only large animals are counted towards the goal here. The mark set next makes IsCaptive false
  // for them.
  if (IsLargeAnimal(animal.type)) board_.referee.setTargetCurNum(1);
  animal.isRanged = true;
  animal.object().Destroy();
}

void RotatingRules::ShowRowBlast(Vec2 pos) {
  board_.effects.createEffect(G::effect_Lightning, pos);
}

void RotatingRules::OnUnwrapped(Bubble& bubble, BubbleType was) {
  Object* wrapping = bubble.object().Child(names::kPart);
  if (wrapping && was <= Color26) wrapping->SetActive(false);
}

void HungRules::BeforeRemoving(const Removal& removal) {
  // Any cell but {0, 5} leaves the board hanging.
  if (removal.cell != kAnchorCell) return;
  hung_.dropAllBox();
  hung_.resetHinges();
}

BoardRules::RescueFlight HungRules::RescueFlightOf(int cage_cells) const {
  RescueFlight flight = SubBoardRules::RescueFlightOf(cage_cells);
  // Keeps the shared timing but sends the animal to this board's own end point.
  flight.goal = board_.effects.GoalPoint(*hung_.SavaAnimationEndPos);
  return flight;
}

void HungRules::BreakCage(Index cell) {
  RemoveMiddleFriend(cell);
  RemoveBigFriend(cell);
}

}  // namespace tavrinel
