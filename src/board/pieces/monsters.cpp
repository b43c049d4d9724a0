/*
 * Drives the animations and sounds of the monsters, and reports those that enter a trigger zone to
 * the referee. `MonsterController` keeps the mood and a timer that alternates idling with antics;
 * the subclasses supply the sounds and the events that change the mood, and have to call
 * `PassTime` every frame for the timer to run. `Show` is the way to change mood from outside, and
 * it refuses once the monster is dead. `monsterCollider` counts a monster through its parent
 * bubble and, in a monster game, ends its controller's life.
 */
#include "board/pieces/monsters.h"

#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "board/state/sort_layers.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/physics.h"

namespace tavrinel {
namespace {

constexpr float kAnticSeconds = 1;
constexpr float kSecondsBetweenAntics = 8;
constexpr int kAntics = 3;
constexpr float kCountDelay = 0.5f;
constexpr float kAlarmingSpeed = 150;

/// A monster's clips; an empty one is silence.
struct Voice {
  std::string_view impatient;
  std::string_view tongue;
  std::string_view happy;
  std::string_view dead;
};

Voice VoiceOf(BubbleType kind) {
  if (kind == kDragon) return {"LongImpatient", "LongTongue", "LongProud", "LongDrop"};
  // The lion uses one clip for both its tongue and its joy; `happy` picks the matching picture.
  if (kind == kLion) return {"", "LionTongue", "LionTongue", "Liondead"};
  return {"", "BearTongue", "BearLaugh", "BearDead"};
}

}  // namespace

MonsterController::MonsterController(int first_antic)
    : monster_anim(object().GetOrAdd<Animator>()), tagNum(first_antic) {}

void MonsterController::Start() { manager = BubbleManager::Find(); }

// Leaves the timer alone, unlike `Show`. `PassTime` relies on this when it goes back to idle: a
// reset there would put off the next antic.
void MonsterController::SetMood(MonsterMood mood) {
  mood_ = mood;
  monster_anim.SetInteger("anim_tag", static_cast<int>(mood));
}

void MonsterController::Show(MonsterMood mood) {
  if (mood_ == MonsterMood::kDead) return;
  SetMood(mood);
  idle1_time = 0;
}

void MonsterController::PassTime() {
  if (mood_ == MonsterMood::kDead || !manager || manager->iswinorlose) return;
  idle1_time += kFrameTime;
  // The timer runs from the start of the last mood shown: after 1 second the monster idles, and
  // after 8 seconds the next antic is due.
  if (mood_ != MonsterMood::kIdle && idle1_time > kAnticSeconds) SetMood(MonsterMood::kIdle);
  if (idle1_time <= kSecondsBetweenAntics) return;
  const auto antic = static_cast<MonsterMood>(tagNum);
  Utter(antic);
  Show(antic);
  // Goes round 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1; 0 never comes up.
  tagNum = tagNum % kAntics + 1;
}

void BigMonsterAnimMashineController::happy() {
  PlaySound("big_monster_laugh");
  Show(MonsterMood::kHappy);
}

void BigMonsterAnimMashineController::Update() {
  if (!manager || mood() == MonsterMood::kDead) return;
  // Happens once: `Show` sets the dead mood, and the check at the top then returns on later
  // frames.
  if (manager->referee.Target_current_number == manager->referee.Target_quantity) {
    PlaySound("big_monster_dead");
    Show(MonsterMood::kDead);
  }
  PassTime();
}

void BigMonsterAnimMashineController::Utter(MonsterMood antic) {
  if (antic == MonsterMood::kTongue) PlaySound("big_monster_provoke");
}

// Each monster draws its own first antic, so a group need not move in step. The body watched is
// the parent's, so the object must already have a parent when this is built.
MonsterAnimMashineController::MonsterAnimMashineController(BubbleType kind)
    : MonsterController(looks_rng().Range(1, kAntics + 1)),
      MonsterTag(kind),
      body_(object().parent()->Get<RigidBody>()) {}

void MonsterAnimMashineController::happy() {
  if (mood() == MonsterMood::kDead) return;
  Say(VoiceOf(MonsterTag).happy);
  Show(MonsterTag == kLion ? MonsterMood::kTongue : MonsterMood::kHappy);
}

void MonsterAnimMashineController::monsterDead() {
  if (mood() == MonsterMood::kDead) return;
  Say(VoiceOf(MonsterTag).dead);
  Show(MonsterMood::kDead);
}

void MonsterAnimMashineController::Update() {
  PassTime();
  // Outside the mood check of `PassTime`, so a dead monster's fall is still followed.
  PanicWhileFalling();
}

void MonsterAnimMashineController::PanicWhileFalling() {
  const bool falling = body_ && body_->velocity().y < -kAlarmingSpeed;
  // `std::exchange` stores the new state and returns the old one, so the animator is told only on
  // the frame where a fall begins or ends.
  if (std::exchange(falling_, falling) == falling) return;
  monster_anim.SetBool("falling", falling);
  if (falling) object().SetSortLayer(kSortShot);
}

void MonsterAnimMashineController::Utter(MonsterMood antic) {
  if (antic == MonsterMood::kImpatient) Say(VoiceOf(MonsterTag).impatient);
  if (antic == MonsterMood::kTongue) Say(VoiceOf(MonsterTag).tongue);
  // The lion's roar carries from beyond the screen.
  if (antic == MonsterMood::kHappyIdle && MonsterTag == kLion) PlaySound("Lionhappy");
}

void MonsterAnimMashineController::Say(std::string_view clip) const {
  if (monsterVisible && !clip.empty()) PlaySound(clip);
}

void monsterCollider::OnTriggerEnter(const Contact& contact) {
  // Until it first settles, the board is rising through the zone with its monsters on it.
  if (bullemanage.scroll.is_first_loader) return;
  // The object that carries the collider is the monster; the bubble with the counting flag is its
  // parent.
  Object& monster = contact.collider.object();
  if (monster.name.find(kMonsterObject) == std::string::npos) return;

  Bubble* bubble = monster.parent()->Get<Bubble>();
  // Tests and marks in one step, so a monster that enters the zone again is not counted twice.
  if (bubble && !std::exchange(bubble->isRanged, true)) {
    bullemanage.attempt().Invoke(kCountDelay, [this] { setNumber(); });
  }
  auto* controller = monster.Get<MonsterAnimMashineController>();
  // Needs no such guard, because `monsterDead` ignores a monster that is already dead.
  if (controller && IsMonsterGame()) controller->monsterDead();
}

void monsterCollider::setNumber() { bullemanage.referee.setTargetCurNum(1); }

}  // namespace tavrinel
