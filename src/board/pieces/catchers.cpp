/*
 * Handles what lands on the pots and their rims. `Catcher::OnCollisionEnter` sorts contacts by
 * object name: plain bubbles go to the subclass through `OnBubble`, and monsters score at once and
 * are replaced by a copy that flies to the goal icon. The `isColliderRanged` flag on a bubble
 * marks it as dealt with, so that repeated contacts do not score again. The flight starts as a
 * routine on `bullemanage.attempt()`, continues as tweens and finishes in `onEnd`.
 */
#include "board/pieces/catchers.h"

#include "board/pieces/score_pop.h"
#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace tavrinel {
namespace {

constexpr std::string_view collider_pen = "collider_pen";

/// The least sideways speed of something that lies on a rim.
constexpr float kRimNudge = 60;

bool NameHas(const Object& object, std::string_view word) {
  return object.name.find(word) != std::string::npos;
}

}  // namespace

struct Catcher::MonsterKind {
  std::string_view name;
  /// The template of its flying copy, and the scale at which that arrives.
  std::string_view copy;
  float scaleSet;
};

const Catcher::MonsterKind Catcher::kPivotKind{"Ball53", "Monsters/Ball53_move", 15};

const Catcher::MonsterKind* Catcher::KindOf(const Object& obj) {
  // Static because `jumpTOTarget` holds its kind by reference across a wait; a table local to the
  // call would be gone by then.
  static constexpr std::array<MonsterKind, 3> kKinds{{{"Ball54", "Monsters/Ball54_move", 20},
                                                      {"Ball59", "Monsters/Ball59_move", 7},
                                                      {"Ball60", "Monsters/Ball60_move", 50}}};
  const auto* found = std::ranges::find_if(kKinds, [&](auto& k) { return NameHas(obj, k.name); });
  return found == kKinds.end() ? nullptr : found;
}

void Catcher::OnCollisionEnter(const Contact& contact) {
  auto* bubble = contact.other.Get<Bubble>();
  if (!bullemanage.costCoin || !bubble || bubble->isColliderRanged) return;
  // Case matters: "ball" does not match "Ball53" and its like. The flag is left to `OnBubble`: a
  // pot sets it, a rim does not, so a bubble that bounces off a rim can still score in a pot.
  if (NameHas(contact.other, "ball")) return OnBubble(*bubble);

  // Set before the routine starts, since the monster stays in place for another 0.2 seconds and
  // may touch a catcher again.
  bubble->isColliderRanged = true;
  if (NameHas(contact.other, kPivotKind.name)) {
    Reward();
    bullemanage.attempt().StartRoutine(jumpTOTargetTwo(bullemanage, contact.other));
  } else if (const MonsterKind* kind = KindOf(contact.other)) {
    Reward();
    bullemanage.attempt().StartRoutine(jumpTOTarget(bullemanage, contact.other, *kind));
  } else {
    // A bounce board, or a cage that fell with a wheel: it scores nothing, but must not lie about.
    contact.other.DestroyAfter(0.4f);
  }
}

void Catcher::Reward() {
  bullemanage.referee.ChangeFraction(static_cast<float>(score));
  PlaySound(collider_pen);
}

Routine Catcher::jumpTOTarget(BubbleManager& board, Ref<Object> obj, const MonsterKind& kind) {
  co_await Seconds(0.2f);
  // The monster may have been destroyed during the wait, and then there is nothing to copy.
  if (!obj) co_return;
  Object& copy = Instantiate(kind.copy, obj->position(), &board.loose());
  // Brings the angle into the range from -180 to 180, so that the later turn to 0 goes the short
  // way: 350 becomes -10, and 730 becomes 10.
  copy.SetRotation(std::remainder(obj->rotation(), 360.0f));
  obj->Destroy();
  onMoveToPoint(board, copy, kind.scaleSet);
}

Routine Catcher::jumpTOTargetTwo(BubbleManager& board, Ref<Object> obj) {
  return jumpTOTarget(board, obj, kPivotKind);
}

void Catcher::onMoveToPoint(BubbleManager& board, Object& obj, float scaleSet) {
  Instantiate(monsterPoint, obj.position(), &board.loose()).DestroyAfter(1);
  // Flight and scaling begin after 0.3 seconds and end together at 1.3; the turn has no delay, so
  // the copy is upright by 0.8, well before it arrives.
  MoveTo(obj, board.effects.GoalPoint(), 1)
      .SetDelay(0.3f)
      .SetEase(Ease::kLinear)
      .Snap()
      .OnComplete([&obj] { onEnd(obj); });
  ScaleTo(obj, scaleSet, 1).SetDelay(0.3f).SetEase(Ease::kInOutSine);
  RotateTo(obj, 0, 0.8f).SetEase(Ease::kInOutSine);
}

void Catcher::onEnd(Object& obj) { BoardEffects::BallComeplete(obj); }

void Pot::OnBubble(Bubble& bubble) {
  Reward();
  ShowBriefly(ballFallEffect, bubble.position(), 1);
  complete(bubble);
}

void Pot::complete(Bubble& bubble) {
  ShowBriefly(ScorePopPerfab, object().position(), 0.5f).Get<FractionScript>()->setNumber(score);
  // `OnCollisionStay` repeats the enter handling, so without the flag a bubble still in contact
  // could score twice.
  bubble.isColliderRanged = true;
  bubble.RemoveForDespawn(bubble.pooled());
}

Object& Pot::ShowBriefly(std::string_view path, Vec2 position, float seconds) {
  Object& effect = scene().pool(kPooledTag).Spawn(path, position, &bullemanage.loose());
  effect.DestroyAfter(seconds);
  return effect;
}

Routine Pot::checkscal(float wait) {
  co_await Seconds(wait);
  ScaleTo(*obg_gu, 1.05f, 0.1f).SetLoops(2, Loop::kYoyo);
}

Routine Pot::checkBallBoom(Ref<Bubble> obj, float wait) {
  co_await Seconds(wait);
  if (obj) complete(*obj);
}

void TrigerPen::OnCollisionEnter(const Contact& contact) {
  if (!bullemanage.costCoin) return;
  Catcher::OnCollisionEnter(contact);
  // Updated after the base class has run, so the label includes points just added. The label may
  // be absent.
  if (Label* levelScore = bullemanage.links.levelScore) {
    levelScore->SetNumber(std::lround(Commondata::current_Fraction));
  }
}

void TrigerPen::OnCollisionStay(const Contact& contact) {
  auto* body = contact.other.Get<RigidBody>();
  // Only slow bodies are pushed, and their vertical speed is kept. One that drifts at 10 to the
  // right of the rim's centre leaves at 60 to the right; exactly at the centre `side` is 0, which
  // `copysign` also sends right.
  if (!body || std::abs(body->velocity().x) >= kRimNudge) return;
  const float side = contact.other.position().x - object().position().x;
  body->SetVelocity({std::copysign(kRimNudge, side), body->velocity().y});
}

void TrigerPen::OnBubble(Bubble& /*bubble*/) { PlaySound(collider_pen); }

}  // namespace tavrinel
