/*
 * Drives the character's animator and voice, and has a hand in the board's firing state. The
 * board's calls set animator parameters; when a clip ends it calls back, and Finish clears the
 * clip's parameter and has RangeIdle choose what follows. LoadShoot and StartFire both clear
 * ball_is_fire, after the first load and after a throw.
 */
#include "board/decor/launcher_character.h"

#include "board/play/bubble_manager.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"

namespace tavrinel {
namespace {

constexpr float kFirstLoadDelay = 4;
constexpr int kHummingIdle = 2;
constexpr int kFlyingIdle = 3;
constexpr int kPlainIdle = 4;
constexpr int kPlainIdleTurns = 5;

void Say(std::string_view clip) { PlaySound(clip); }

}  // namespace

Sprite_Animation::Sprite_Animation(BubbleManager& board)
    : roleControl(object().GetOrAdd<Animator>()), bullemanage(board) {}

void Sprite_Animation::Shoot_begin() {
  // Without this, a second start within four seconds would leave two timers running and load the
  // shooter twice.
  Cancel(first_load_);
  first_load_ = Invoke(kFirstLoadDelay, [this] { LoadShoot(); });
  IdleState = kNoIdle;
  for (const char* parameter : {"Idle", "GameLose", "GameWin"}) {
    roleControl.SetInteger(parameter, 0);
  }
  roleControl.SetTrigger("Begin");
  Say("clip_begin");
}

void Sprite_Animation::Throw(int direction) {
  ShowGlow(false);
  roleControl.SetInteger("ShootState", direction);
  roleControl.SetTrigger("ShootBall");
  roleControl.SetInteger("Sad", 0);
}

void Sprite_Animation::Shoot_fivebattle() {
  ShowGlow(true);
  roleControl.SetInteger("FiveShoot", 1);
  roleControl.SetTrigger("FiveShootTrigger");
}

void Sprite_Animation::Shoot_Sad() {
  Say("clip_Sad");
  roleControl.SetInteger("Sad", 1);
  roleControl.SetTrigger("SadTrigger");
}

void Sprite_Animation::Shoot_Sleep() {
  roleControl.SetInteger("Sleep", 1);
  roleControl.SetTrigger("SleepTrigger");
  RangeIdle();
}

void Sprite_Animation::Shoot_win() {
  roleControl.SetInteger("GameWin", 1);
  ShowGlow(false);
  Say("clip_win");
  // This PlaySound is the routine that waits, so clip_win2 comes half a second after clip_win.
  StartRoutine(PlaySound("clip_win2"));
}

void Sprite_Animation::Shoot_faild() {
  ShowGlow(false);
  roleControl.SetInteger("GameLose", 1);
  Say("clip_faild");
}

void Sprite_Animation::StartFire() {
  roleControl.SetInteger("ShootState", 0);
  bullemanage.flight.ball_is_fire = false;
}

void Sprite_Animation::LoadShoot() {
  bullemanage.IsCanPause = true;
  bullemanage.queue.LoadShooterBubble();
  bullemanage.flight.ball_is_fire = false;
}

void Sprite_Animation::Shoot_Begin_End() {
  Say("clip_begin2");
  RangeIdle();
}

void Sprite_Animation::Finish(std::string_view parameter) {
  roleControl.SetInteger(parameter, 0);
  RangeIdle();
}

void Sprite_Animation::RangeIdle() {
  if (IdleState == kPlainIdle) {
    // The first four calls leave the plain idle running. The fifth forgets it, so that the draw
    // below may choose any idle, the plain one included.
    if (++currentTime < kPlainIdleTurns) return;
    IdleState = kNoIdle;
    currentTime = 0;
  }
  int drawn = IdleState;
  while (drawn == IdleState) drawn = std::min(looks_rng().Range(1, 6), kPlainIdle);
  IdleState = drawn;
  if (drawn == kHummingIdle) Say("clip_Idle2");
  if (drawn == kFlyingIdle) StartRoutine(PlaySound("clip_fly"));
  roleControl.SetInteger("Idle", drawn);
}

void Sprite_Animation::ShowGlow(bool shown) {
  if (Object* glow = bullemanage.links.five_battle_effect) glow->SetActive(shown);
}

Routine Sprite_Animation::PlaySound(std::string_view clip) {
  // The routine holds only a view of the name across the wait, so the text must outlive it, as a
  // literal does.
  co_await Seconds(0.5f);
  Say(clip);
}

}  // namespace tavrinel
