/*
 * Turns a pull on the pocket into a shot and sends bubbles along the launcher's two paths. A press
 * stops the physics of the pocket, Update then drags it after the pointer, and the release fires
 * or just springs back. `Commondata::ShootBallIsMove` ties the two classes together: while a
 * bubble travels into the launcher, dragging leaves the shooter's tweens alone, as killing them
 * would cut the trip short.
 */
#include "board/play/launcher.h"

#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"

namespace tavrinel {

ProjectileDragging::ProjectileDragging(BubbleManager& board) : bullemanage(board) {}

void ProjectileDragging::OnPress() {
  if (!bullemanage->TakesPresses()) return;
  G::ball_can_move = clickedOn = true;
  bullemanage->aiming.aimed = false;
  // From the rest point, not from wherever the spring has it: a pull then always means the same.
  begin_point = end_point = bullemanage->flight.GetShooterPosition();
  object().Get<RigidBody>()->SetKinematic(true).SetVelocity({0, 0});
}

// Judged by the clamped `end_point`: with an aim and a loaded board a pull of 25 fires, while one
// of 24 springs back.
void ProjectileDragging::OnRelease() {
  const bool pulled = clickedOn && glm::distance(begin_point, end_point) >= kShortestPull;
  if (pulled && bullemanage->aiming.aimed && bullemanage->ReadyToFire()) {
    bullemanage->flight.StartFire();
  }
  LetGo();
}

// The exchange lets OnRelease and Update both end the same pull: the second call does nothing, so
// the push is given once.
void ProjectileDragging::LetGo() {
  if (!std::exchange(clickedOn, false)) return;
  G::ball_can_move = false;
  object().Get<RigidBody>()->SetKinematic(false).AddForce({0, 10});
  bullemanage->aiming.line.ClearLingArrayPoint();
}

void ProjectileDragging::Start() {
  catapultLineFront->through = {point_beginleft, point_left};
  catapultLineBack->through = {point_beginright, point_right};
  G::ball_can_move = false;
  G::_shoot_point = object().position();
}

void ProjectileDragging::Update() {
  if (!bullemanage->TakesPresses()) LetGo();
  if (clickedOn) Drag();
  G::_shoot_point = object().position();
  if (!bullemanage->flight._fired && !bullemanage->iswinorlose) {
    bullemanage->aiming.SetShootLinePoint();
  }
}

void ProjectileDragging::Drag() {
  const Vec2 finger = screen().FromScreen(Space::kWorld, input().pointer());
  // A pointer above the start gives no pull. A long pull keeps its direction: (0, -80) is scaled
  // by 50/80 to (0, -50).
  Vec2 pull = finger.y > begin_point.y ? Vec2{0, 0} : finger - begin_point;
  if (const float length = glm::length(pull); length >= kLongestPull) pull *= kLongestPull / length;
  end_point = begin_point + pull;
  object().SetPosition(end_point);

  // A shooter stops bobbing once it is pulled back.
  const Bubble* shooter = bullemanage->queue._shooter;
  if (shooter && !Commondata::ShootBallIsMove && !bullemanage->flight._fired) {
    KillTweens(shooter->object());
  }
}

void bullpath::move(Object& obj, int type) const {
  if (type != kIntoLauncher && type != kBack) return;
  Tween& way =
      MoveAlong(obj, type == kIntoLauncher ? path : path_back, 0.3f, PathKind::kCatmullRom, 5);
  if (type == kIntoLauncher) {
    Commondata::ShootBallIsMove = true;
    way.OnComplete(OnCompleteMove);
  }
}

void bullpath::OnCompleteMove() { Commondata::ShootBallIsMove = false; }

}  // namespace tavrinel
