/*
 * Runs a board that hangs by ropes from a beam and sways when a shot lands. `startCreate` prepares
 * the grid, the rules, the cells and a short beam; each `TieRope` then hangs the board by one more
 * rope and widens the beam if needed. `StopBubble` takes a landed shot through the sway, the rules
 * and the refitting of the side bars. The rigid body exists only from the first rope until
 * `dropAllBox`, so the other methods test for it.
 */
#include "subboards/hung_board.h"

#include "board/levels/level_format.h"
#include "board/pieces/rope.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "subboards/layout.h"
#include "subboards/move_bubble_grid.h"

namespace tavrinel {

namespace {

/// How far the beam sticks out past the outermost ropes.
constexpr float kYokeOverhang = 24;
/// The speed that a shot flying sideways would give the board, and how fast the swing dies.
constexpr float kSwayPerShot = 14;
constexpr float kSwayDrag = 1;

/// Runs a bar from the anchor's rim out to the centre of the farthest cell; `side` is -1 or 1.
void FitBar(Object& bar, float side, float reach) {
  // The bar is at least one radius long, however near the farthest cell is. With a radius r and a
  // reach of 5r, the length is 4r and the offset 3r, so the bar spans r to 5r.
  const float length = std::max(reach - G::radius, G::radius);
  bar.Get<BoxCollider>()->SetSize({length, 1}).SetOffset({side * (0.5f * length + G::radius), 0});
}

}  // namespace

void CreateMesh::startCreate() {
  bullmanger = BubbleManager::Find();
  G::moverows = kHungBoardRows;
  G::movecols = G::cols;
  hinges.clear();
  ShowBars(false);
  StopAllRoutines();
  auto& cells = *object().Get<MoveBubbleGrid>();
  cells.ResetBox();
  boxGrid = cells;
  rules = std::make_unique<HungRules>(*bullmanger, *this);
  rules->Reset(G::moverows);
  ResetSquare();
  LoadData();

  Object& holder = *yoke->object().parent();
  // A fade begun by `dropAllBox` may still be running, and would draw the restored alpha back to
  // 0.
  KillTweens(holder);
  holder.alpha = 1;
  // `StretchYoke` only ever widens the beam, so the width left by the last board has to be undone
  // here.
  yoke->SetSize({2 * (G::radius + kYokeOverhang), yoke->size().y})
      .object()
      .SetLocalPosition({0, 0});
}

void CreateMesh::TieRope(Bubble& one) {
  Object& rope = InstantiateUnder(templates::kRope, one.object());
  hinges.emplace_back(rope);
  auto* body = object().Get<RigidBody>();
  // The first rope adds the body, and later ones find it and share it.
  if (!body) body = &object().Add<RigidBody>().SetMass(600).SetGravityScale(6).SetDrag(kSwayDrag);
  rope.Get<UseLineRenderer>()->TieTo(body->SetFreezeRotation(true).SetKinematic(false),
                                     yoke->object().parent()->local_position().y);
  StretchYoke(one.position().x - object().position().x);
}

std::optional<Index> CreateMesh::LandingCell(const Bubble& hit, Vec2 position,
                                             Beside beside) const {
  return Misc::PositionToRotalIndex3(hit, position, *boxGrid, squares, beside);
}

void CreateMesh::StopBubble() {
  if (auto* body = object().Get<RigidBody>()) {
    // The push is added to the present velocity, so shots in quick succession build up: a `_dx` of
    // 0.5 adds 7.
    body->SetVelocity(body->velocity() + Vec2{bullmanger->flight._dx * kSwayPerShot, 0});
  }
  rules->Land(checkBall->cell(), checkBall->position());
  bullmanger->scroll.resetLayerBuyAdd();
  bullmanger->flight.EndFlight();
  GetMaxCol();
}

void CreateMesh::GetMaxCol() {
  // Once `dropAllBox` has cleared this flag the bars must stay hidden, and the next line could
  // show them again.
  if (!Commondata::moveModeAlive) return;
  ShowBars(AddTypeIs(kHungSubBoard));
  if (!AddTypeIs(kHungSubBoard)) return;

  // Both extremes start at the anchor's centre, so a side without visited cells has a reach of 0
  // and gets the shortest bar.
  float leftmost = 0;
  float rightmost = 0;
  for (int row = 0; row <= rules->DeepestVisitedRow(); ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      if (!rules->Visited(cell)) continue;
      const float x = squares.GetSquare(cell).local_position().x;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  FitBar(*ColliderOne, -1, -leftmost);
  FitBar(*ColliderTwo, 1, rightmost);
}

int CreateMesh::GetMax_boxCross() {
  // Rows count from 0, so a deepest row of 4 gives a depth of 5. A depth of 1 or less is returned
  // but not recorded.
  const int depth = rules->DeepestVisitedRow() + 1;
  if (depth > 1) G::rowsMoveData = depth;
  return depth;
}

void CreateMesh::dropAllBox() {
  Commondata::moveModeAlive = false;
  ShowBars(false);
  object().Remove<RigidBody>();
  FadeTo(*yoke->object().parent(), 0, 0.4f);
  rules->DropAll();
}

void CreateMesh::resetHinges() {
  for (const Object* rope : hinges) {
    // A rope may have been destroyed since it was tied, while its entry stays in the list.
    if (rope) rope->Get<UseLineRenderer>()->DestroySelf();
  }
  // Without ropes nothing holds the board up, so its gravity is turned off.
  if (auto* body = object().Get<RigidBody>()) body->SetGravityScale(0);
  ShowBars(false);
}

void CreateMesh::LoadData() {
  LayLayout(*bullmanger, *this, {kHungBoardRows, G::radius, G::DefaultLayer});
}

// A beam from -50 to 50 with a rope at 60 has to reach 84, so it becomes 134 wide with its middle
// at 17. A rope at 20 changes nothing.
void CreateMesh::StretchYoke(float x) {
  const float middle = yoke->object().local_position().x;
  const float left = std::min(middle - yoke->size().x / 2, x - kYokeOverhang);
  const float right = std::max(middle + yoke->size().x / 2, x + kYokeOverhang);
  yoke->SetSize({right - left, yoke->size().y}).object().SetLocalPosition({(left + right) / 2, 0});
}

void CreateMesh::ShowBars(bool shown) {
  ColliderOne->SetActive(shown);
  ColliderTwo->SetActive(shown);
}

}  // namespace tavrinel
