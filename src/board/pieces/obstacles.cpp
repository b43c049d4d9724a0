#include "board/pieces/obstacles.h"

#include "board/pieces/turning_board.h"
#include "board/play/bubble_manager.h"
#include "board/rules/classic_rules.h"
#include "board/state/game_type.h"
#include "engine/graphics/screen.h"
#include "engine/motion/tween.h"

namespace tavrinel {

void Reflector::OnCollisionEnter(const Contact& contact) {
  auto* shot = contact.other.Get<Bubble>();
  if (!shot || !shot->isShooter || !Reflects(shot->type)) return;
  BubbleManager& board = *shot->bullemanage;
  Flight& flight = board.flight;

  Vec2 leg = contact.point - flight.BouncePosition;
  // After a ride in a tube the leg's start is out of date, and may lie behind the surface.
  if (glm::dot(leg, contact.normal) <= 0) leg = {flight._dx, flight._dy};
  shot->isCollision = true;
  flight.PositionOfCollider = glm::reflect(leg, contact.normal);
  PlaySound(bomb);
  OnReflected(board);
}

void BounceControl::OnReflected(BubbleManager& board) {
  ScaleTo(*child, 1.2f, 0.1f).SetEase(Ease::kInOutSine).OnComplete([picture = child] {
    ScaleTo(*picture, kRestingScale, 0.1f).SetEase(Ease::kInOutSine);
  });
  if (!IsTurningGame()) return;
  const Vec2 aim = screen().ToScreen(Space::kWorld, board.links.shoot_point->local_position());
  board.links.turning->Rotate(aim, object().position(), board._boundRect, board._grid);
}

void ShcemeCollider::OnTriggerEnter(const Contact& contact) {
  auto* bubble = contact.other.Get<Bubble>();
  if (!bubble || !IsColor(bubble->type)) return;
  BubbleManager& board = *bubble->bullemanage;
  // A shot that has just made a match has left its cell, which may be another's by now.
  if (bubble->store() != &board._grid) return;
  bubble->BeginRemove(0.01f, "boom0");
  board._grid.Remove(bubble->cell());
  board.rules->OnUnlink();
}

void LaserControl::Burn(const Object& victim, bool lasting) {
  auto* bubble = victim.Get<Bubble>();
  if (!bubble) return;
  if (std::exchange(bubble->isShooter, false)) {
    if (lasting) {
      bubble->RemoveForDespawn(true);
    } else {
      bubble->BeginRemove(0, "boom1");
    }
    bubble->bullemanage->flight.LoseShot();
    return;
  }
  // The bubbles of a wheel are on the falling layer while they are still in their cells.
  if (victim.layer() == G::FallLayer && !bubble->store()) BurnFalling(*bubble);
}

bool LaserControl::BurnFalling(Bubble& bubble) {
  if (IsMonster(bubble.type)) return false;
  bubble.BeginRemove(0.02f, "boom0");
  return true;
}

void EnergyMoveControl::Start() { bullmanager = BubbleManager::Find(); }

void EnergyMoveControl::Update() {
  if (!ForceEable || !bullmanager || !bullmanager->flight._fired) return;
  std::array<Collider*, 10> raycastHitList{};
  const int count = physics().OverlapCircle(object().position(), Size, raycastHitList);
  for (const Collider* collider : std::span(raycastHitList).first(count)) {
    auto* bubble = collider->object().Get<Bubble>();
    if (!bubble || std::exchange(bubble->isCollision, true)) continue;
    if (bubble->isShooter && !bubble->isEnergyCollision) Capture(*bubble);
  }
}

void EnergyMoveControl::Capture(Bubble& shot) {
  PlaySound("energy_tube");
  bullmanager->flight._shooterEnergy = true;
  ForceEable = false;
  shot.isEnergyCollision = true;

  // The ride belongs to the shot, so that it ends even if the tube goes meanwhile.
  const auto let_out = [tube = Ref(this), &shot, exit = Exit(), way = ExitDirection()] {
    const Vec2 verSet = tube ? tube->Exit() : exit;
    MoveTo(shot.object(), verSet, 0.1f).SetEase(Ease::kLinear).OnComplete([tube, &shot, way] {
      Relaunch(tube, shot, way);
    });
  };
  MoveTo(shot.object(), moveCenter->position(), 0.1f).SetEase(Ease::kLinear).OnComplete(let_out);
}

void EnergyMoveControl::Relaunch(Ref<EnergyMoveControl> tube, Bubble& shot, Vec2 direction) {
  BubbleManager& board = *shot.bullemanage;
  shot.isEnergyCollision = shot.isCollision = false;
  board.flight._dx = direction.x;
  board.flight._dy = direction.y;
  if (tube) tube->Invoke(0.1f, [tube] { tube->setEanbel(); });
  board.attempt().Invoke(0.104f, [&board] { setEnergyCollision(board); });
}

void EnergyMoveControl::setEnergyCollision(BubbleManager& board) {
  // The next tube may have the shot already.
  const Bubble* shot = board.queue._shooter;
  board.flight._shooterEnergy = shot && shot->isEnergyCollision;
}

}  // namespace tavrinel
