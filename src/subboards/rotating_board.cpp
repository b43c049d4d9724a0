/*
 * Runs a rotating sub-board from its building to its fall. startCreate sizes the grid, makes the
 * rules and lays the bubbles. A landed shot then passes through StopBubble, which knocks the wheel
 * into turning before the rules judge the landing. While the wheel may turn, RoundedMoveLevel
 * looks for bubbles that leave the bounds or touch the classic board, and prunes them with what
 * they held.
 */
#include "subboards/rotating_board.h"

#include "board/levels/level_format.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "engine/physics/physics.h"
#include "subboards/layout.h"
#include "subboards/move_bubble_grid.h"

namespace tavrinel {

void MoveRotateControl::startCreate(int editMove) {
  EditMove = editMove;
  bullmanger = BubbleManager::Find();
  // The order matters: ResetBox reads the row count from G, the rules' constructor dereferences
  // boxGrid, and LoadData fills the grid that ResetBox has emptied.
  G::moverows = kRotatingBoardRows;
  G::movecols = G::cols;
  auto& cells = *object().Get<MoveBubbleGrid>();
  cells.ResetBox();
  boxGrid = cells;
  rules = std::make_unique<RotatingRules>(*bullmanger, *this);
  rules->Reset(G::moverows);
  LoadData();
}

std::optional<Index> MoveRotateControl::LandingCell(const Bubble& hit, Vec2 position,
                                                    Beside beside) const {
  return Misc::PositionToIndexRotate(hit, position, *boxGrid, squares, beside);
}

void MoveRotateControl::StopBubble() {
  // The place is copied before anything moves, so the knock and the landing both work from the
  // point where the shot hit.
  const Vec2 ballPos = checkBall->position();
  object().Get<RoundedMoveLevel>()->RotateMove(bullmanger->aiming.shoot_point_move(), ballPos,
                                               bullmanger->_boundRect, *boxGrid);
  rules->Land(checkBall->cell(), ballPos);
  bullmanger->scroll.GetMoveDistance();
  bullmanger->flight.EndFlight();
}

void MoveRotateControl::dropAllBox() {
  // The body is removed before the bubbles are let go.
  object().Remove<RigidBody>();
  rules->DropAll();
}

void MoveRotateControl::dropRotateMove() {
  // The slot is given up at once, while the object lives on for 5 seconds under the loose parent.
  bullmanger->sub_boards.ReleaseSlot(EditMove);
  object().SetParent(&bullmanger->loose());
  object().DestroyAfter(5);
}

bool MoveRotateControl::IsCollidingOthers(Vec2 position, float epsilon) const {
  // Looks in the classic board's grid, not in the wheel's own.
  return bullmanger->_grid.Touching(position, epsilon) != nullptr;
}

void MoveRotateControl::LoadData() {
  LayLayout(*bullmanger, *this, {kRotatingBoardRows, 4.5f * kRowHeight, G::FallLayer});
}

void RoundedMoveLevel::Start() {
  bubble_manager = BubbleManager::Find();
  moveControl = object().Get<MoveRotateControl>();
}

void RoundedMoveLevel::Update() {
  if (bubble_manager->costCoin && Commondata::moveModeAlive && AddTypeIs(kRotatingSubBoards)) {
    SwingAndPrune();
  }
}

bool RoundedMoveLevel::IsLost(const Bubble& bubble, const LBRect& bounds) const {
  return Wheel::IsLost(bubble, bounds) ||
         (bubble.type != kSubBoardPivot &&
          moveControl->IsCollidingOthers(bubble.position(), 0.95f));
}

void RoundedMoveLevel::Prune(Bubble& bubble, Index /*cell*/) {
  // The lost bubble goes first, then whatever GetUnlinkedRotate finds cut off is removed as
  // unlinked.
  bubble.object().Destroy();
  RotatingRules& rules = *moveControl->rules;
  rules.RemoveBubbles(rules.GetUnlinkedRotate(), RemoveType::UnlinkRemoval);
}

}  // namespace tavrinel
