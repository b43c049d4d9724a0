/*
 * Turns match counts into a bar value and drains it frame by frame. Two flags steer it: decrease
 * marks a running drain, and moveOut a bar that is off screen. A new count stops the drain, and
 * the bar slides out only once Update has brought the value to zero.
 */
#include "ui/play/streak_bar.h"

#include "board/state/game_type.h"
#include "engine/core/clock.h"

namespace tavrinel {
namespace {

constexpr int kFullStreak = 5;
constexpr float kDrainPerSecond = 0.5f;
constexpr float kSecondsShownFull = 1.2f;

}  // namespace

void RewardProgress::setValue(int number) {
  if (Commondata::level_number <= 2) return;
  StopAllRoutines();
  if (number < 3) Calm();
  decrease = false;
  if (number == 0 && !moveOut) {
    decreaseReaward();
  } else if (number > 1 && moveOut) {
    checkStreakImage();
    pro->SetValue(0.4f);
    ani->Play("rewardProgress");
    moveOut = false;
  } else {
    pro->SetValue(static_cast<float>(number) / kFullStreak);
    if (number >= 3 && number <= kFullStreak) ShowCount(number);
  }
}

void RewardProgress::ShowCount(int number) {
  // In a timed level a streak of 4 takes picture 7 + 4 - 3 = 8; elsewhere it takes 5.
  streakNumber->SetPicture(spriteSet[(GameTypeIs(kTimed) ? 7 : 4) + number - 3]);
  streakNumber->object().SetActive(true);
  spriteImage->Play("default");
  if (number == 4) {
    progressTween->SetEnabled(true);
    smallParticle->SetActive(true);
  } else if (number == kFullStreak) {
    bigParticle->SetActive(true);
    Invoke(kSecondsShownFull, [this] { decreaseReaward(); });
  }
}

void RewardProgress::Calm() {
  smallParticle->SetActive(false);
  bigParticle->SetActive(false);
  streakNumber->object().SetActive(false);
  progressTween->SetEnabled(false);
}

void RewardProgress::decreaseReaward() {
  Calm();
  decrease = true;
}

void RewardProgress::Reset() {
  StopAllRoutines();
  pro->SetValue(0);
  decreaseReaward();
}

void RewardProgress::Update() {
  if (!decrease) return;
  // At 0.5 a second, a full bar empties in two seconds.
  pro->SetValue(pro->value() - kDrainPerSecond * kFrameTime);
  if (pro->value() > 0) return;
  decrease = false;
  // A bar already out, as in a reset before the first streak, must not play its exit again.
  if (!moveOut) moveToOut();
}

void RewardProgress::moveToOut() {
  ani->Play("rewardProgressOut");
  moveOut = true;
}

void RewardProgress::checkStreakImage() {
  const bool timed = GameTypeIs(kTimed);
  foreSprite->SetPicture(spriteSet[timed ? 0 : 2]);
  backSprite->SetPicture(spriteSet[timed ? 1 : 3]);
  if (timed) streakSprite->SetPicture(spriteSet[10]);
}

}  // namespace tavrinel
