/*
 * Flies an earned star along its course, swelling and shrinking it, then lights its slot and hides
 * it. The manager picks the star and remembers which have been given.
 */
#include "ui/play/flying_stars.h"

#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "engine/motion/tween.h"

namespace tavrinel {

void StarFlight::InitMove(Vec2 endpos) {
  myTween.back() = endpos;
  Fly();
  PlaySound("boom_getstart");
}

void StarFlight::Fly() {
  Object& star = object().SetPosition(myTween.front()).SetScale(1).SetActive(true);
  MoveAlong(star, {myTween.begin() + 1, myTween.end()}, 2, PathKind::kCatmullRom)
      .SetEase(Ease::kInOutSine);
  // Two scalings of one second each match the two-second path, so the slot lights on arrival.
  ScaleTo(star, 1.5f, 1).SetEase(Ease::kInOutSine).OnComplete([this] { scaleComplete(); });
}

void StarFlight::scaleComplete() {
  ScaleTo(object(), 1, 1).SetEase(Ease::kInOutSine).OnComplete([this] { complete(); });
}

void StarFlight::complete() {
  BubleManager.referee.setStarImage(star_, true);
  PlaySound("moveToPoint");
  object().SetActive(false);
}

void StarFlight::Abort() {
  KillTweens(object());
  object().SetActive(false);
}

void starManager::Reset() {
  leftobj = middleobj = rightobj = false;
  for (StarFlight* star : {starLeftMove, starMiddleMove, starRightMove}) star->Abort();
}

void starManager::GiveStar() {
  const int earned = StarsFor(Commondata::current_Fraction, Commondata::max_Fraction);
  // One call sends at most one star, and a flag is set only once its star is earned. A jump to
  // three stars sends right, middle and left over three calls.
  if (earned >= 3 && !std::exchange(rightobj, true)) {
    starRightMove->InitMove(RightPos->position());
  } else if (earned >= 2 && !std::exchange(middleobj, true)) {
    starMiddleMove->InitMove(MiddlePos->position());
  } else if (earned >= 1 && !std::exchange(leftobj, true)) {
    starLeftMove->InitMove(LeftPos->position());
  }
}

}  // namespace tavrinel
