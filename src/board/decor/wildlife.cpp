/*
 * Moves the animals of the scenery. Elephant and LoopedFlight set themselves going: a flight
 * glides along one leg, and its arrival blinks, steps to the next leg and glides on, without end.
 * The bee and owl classes only supply the legs, with their seconds and direction, while the chick
 * acts when it is called.
 */
#include "board/decor/wildlife.h"

#include "board/play/effects.h"
#include "board/state/object_names.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace tavrinel {
namespace {

Tween& Glide(Object& object, const std::vector<Vec2>& points, float seconds) {
  constexpr int kStepsPerSegment = 8;
  return MoveAlong(object, points, seconds, PathKind::kCatmullRom, kStepsPerSegment)
      .SetEase(Ease::kInOutSine);
}

}  // namespace

void Elephant::Start() {
  Invoke(looks_rng().Between(0, 4), [this] {
    object().GetInChildren<Animator>()->SetBool("Play", true);
    SetEnabled(false);
  });
}

void LoopedFlight::Start() {
  // The body is optional: without the child or its animator, ani stays empty and Arrive leaves out
  // the blink.
  if (const Object* body = object().Child(names::kFlyerBody)) ani = body->Get<Animator>();
  Fly();
}

void LoopedFlight::Fly() {
  const Leg& leg = legs_[flyModel];
  // A negative width mirrors the picture, which turns the flyer round for the legs home.
  object().SetScale({leg.homeward ? -setScale : setScale, setScale});
  Glide(object(), leg.points, leg.seconds).OnComplete([this] { Arrive(); });
}

void LoopedFlight::Arrive() {
  if (ani) ani->Play(blink_state_, 0.1f);
  // After the last leg comes the first again: with five legs, 4 is followed by 0. The list of legs
  // must not be empty.
  flyModel = (flyModel + 1) % legs_.size();
  Fly();
}

TheBeesPath::TheBeesPath(const Points& path_one, const Points& path_two, const Points& path_three,
                         const Points& path_four, const Points& path_five)
    : LoopedFlight({{path_one, 7},
                    {path_two, 5},
                    {path_three, 2},
                    {path_four, 6, true},
                    {path_five, 2.5f, true}},
                   kScale, kBlinkState) {}

TheowlPath::TheowlPath(const Points& path_one, const Points& path_two, const Points& path_three,
                       const Points& path_four)
    : LoopedFlight({{path_one, 5}, {path_two, 2}, {path_three, 6, true}, {path_four, 2.5f, true}},
                   kScale, kBlinkState) {}

void PetChickControl::GiveBubble() {
  if (looks_rng().Range(0, 3) != 2) return;
  PlaySound(looks_rng().Range(0, 2) == 0 ? "chick1" : "chick2");
  anima.SetInteger("ani_tag", 1);
  // The flutter lasts until ani_tag goes back to 0, half a second later.
  Invoke(0.5f, [this] { changeAni(); });
  Instantiate(numberChick, object().position());
}

void PetChickControl::changeAni() { anima.SetInteger("ani_tag", 0); }

void PetChickControl::playPartical() {
  Instantiate(prefabPar, object().position()).DestroyAfter(1);
  // The leap waits 1.2 seconds and the burst is destroyed after 1, so the burst is gone before the
  // chick moves.
  Glide(object(), path, 0.8f).SetDelay(1.2f);
}

}  // namespace tavrinel
