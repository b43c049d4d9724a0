/*
 * Tracks the wheels or the single hung board that a level adds to the classic grid, and tells the
 * scroll and the colour picker how deep they reach. Reset prepares for the level's kind, PlaceAt
 * and AddRope record what the layout holds, and Build then lays the bubbles. During play CutRope
 * and ReleaseSlot count losses, and Commondata::moveModeAlive is the shared switch that turns the
 * depth and drop queries off.
 */
#include "board/play/sub_boards.h"

#include "board/pieces/rope.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tavrinel {

Object* RopeOf(const Bubble& bubble) { return bubble.object().Child(names::kRopeOnBubble); }

void SubBoards::Reset() {
  hingeNumber = rowOfMoveR = colMax = 0;
  // The limits start crossed over, so the first rope sets both and the span begins at 0.
  colMin = G::cols - 1;
  AddLine = RoomUnderRopes(0);
  Commondata::moveModeAlive = AddTypeIs(kRotatingSubBoards) || AddTypeIs(kHungSubBoard);
  ResetMoveList();

  Object& CreateParent = *board_.links.CreateParent;
  CreateParent.SetParent(nullptr);
  CreateParent.SetActive(AddTypeIs(kHungSubBoard));
  // The body of the last attempt goes with it: the first rope gives the board a new one.
  CreateParent.Remove<RigidBody>();
}

void SubBoards::ResetMoveList() {
  for (const Slot& slot : moveList) {
    if (slot.control) slot.control->object().Destroy();
  }
  moveList.clear();
}

void SubBoards::PlaceAt(Vec2 position, int row) {
  Object* ball_parent = board_.links.ball_parent;
  if (AddTypeIs(kHungSubBoard)) {
    board_.links.CreateParent->SetPosition(position).SetParent(ball_parent);
    return;
  }
  // Each wheel overwrites rowOfMoveR, so it names the deepest one only if markers arrive from top
  // to bottom.
  Object& wheel = Instantiate(templates::kRotatingBoard, position, ball_parent);
  moveList.push_back({wheel.Get<RotatingBoard>(), row});
  rowOfMoveR = row;
}

void SubBoards::AddRope(Bubble& one) {
  colMax = std::max(colMax, one.col);
  colMin = std::min(colMin, one.col);
  // Ropes in columns 2 and 8 span 6, which leaves 3 rows of room.
  AddLine = RoomUnderRopes(colMax - colMin);
  ++hingeNumber;
  rowOfMoveR = one.row;
  board_.attempt().StartRoutine(setCreater(one));
}

void SubBoards::Build() {
  for (int i = 0; i < std::ssize(moveList); ++i) moveList[i].control->startCreate(i);
  if (AddTypeIs(kHungSubBoard)) createMesh->startCreate();
}

void SubBoards::CutRope(Bubble& one) {
  if (Object* rope = RopeOf(one)) {
    // The rope is a child of the bubble being removed, so it is moved out first to end in its own
    // time.
    rope->SetParent(&board_.loose());
    rope->Get<UseLineRenderer>()->DestroySelf();
  }
  if (--hingeNumber == 0) {
    createMesh->dropAllBox();
    createMesh->resetHinges();
  }
}

void SubBoards::ReleaseSlot(int slot) {
  // The slot is emptied, not erased, so the other wheels keep the indices that Build gave them.
  // With wheels at rows 6 and 14, losing the second brings rowOfMoveR back to 6, and losing both
  // ends the mode.
  moveList[slot] = {};
  rowOfMoveR = 0;
  for (const Slot& other : moveList) {
    if (other.row > 0) rowOfMoveR = other.row;
  }
  if (rowOfMoveR == 0) Commondata::moveModeAlive = false;
}

void SubBoards::DropAll() {
  if (!Commondata::moveModeAlive) return;
  if (AddTypeIs(kHungSubBoard)) {
    createMesh->resetHinges();
    createMesh->dropAllBox();
  }
  for (const Slot& slot : moveList) {
    if (RotatingBoard* wheel = slot.control) {
      wheel->dropAllBox();
      wheel->dropRotateMove();
    }
  }
}

bool SubBoards::Hanging() const { return Commondata::moveModeAlive && AddTypeIs(kHungSubBoard); }

int SubBoards::numberTemp() {
  if (!Hanging()) return Commondata::moveModeAlive ? rowOfMoveR + kRowsUnderWheel : 0;
  const int depth = createMesh->GetMax_boxCross();
  // With the last rope at row 6, a depth of 4 and 3 rows of room, the result is 13. A depth of 1
  // is replaced by rowsMoveData.
  return rowOfMoveR + (depth == 1 ? G::rowsMoveData : depth) + AddLine;
}

SubBoard* SubBoards::Lowest() const {
  if (Hanging()) return createMesh;
  SubBoard* lowest = nullptr;
  for (const Slot& slot : moveList) {
    if (slot.row > 0) lowest = slot.control;
  }
  return lowest;
}

Routine SubBoards::setCreater(Ref<Bubble> one) {
  co_await Seconds(1);
  // During the second's wait the bubble may have been removed or the board dropped, so both are
  // checked again.
  if (one && one->store() && Hanging()) createMesh->TieRope(*one);
}

}  // namespace tavrinel
