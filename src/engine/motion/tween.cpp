/*
 * Changes properties of objects over time. The free functions pair a plan, which reads the
 * starting value, with a writer, and hand both to the shared list that moves tweens on by a frame.
 * Once the delay is over the plan runs a single time and gives a course from share to value; after
 * that, each frame is turned into a loop and a share, eased, put through the course and written. A
 * tween that ends is marked as over and erased after the pass, so callbacks may start or kill
 * tweens during it.
 */
#include "engine/motion/tween.h"

#include "engine/core/clock.h"

namespace tavrinel {
namespace {

/// Keeps a duration of a whole number of frames from lasting one more through rounding.
constexpr float kTimeSlack = 1e-5f;

using Write = std::function<void(Vec2)>;

Tween::Course Straight(Vec2 from, Vec2 to) {
  // At exactly 1 it gives `to` itself, free of rounding. Shares beyond 1 run past the target: from
  // 0 to 10, a share of 1.1 gives 11.
  return [from, to](float share) { return share == 1 ? to : from + (to - from) * share; };
}

Tween& Start(Object& object, float seconds, std::function<Tween::Course()> plan, Write write) {
  return tweens().Add(std::make_unique<Tween>(object, seconds, std::move(plan), std::move(write)));
}

/// A tween of one number, which `read` gives and `write` takes.
template <class Read, class WriteNumber>
Tween& StartNumber(Object& object, float target, float seconds, Read read, WriteNumber write) {
  return Start(
      object, seconds,
      [read, target] {
        return Straight({read(), 0}, {target, 0});
      },
      [write = std::move(write)](Vec2 value) { write(value.x); });
}

/// A vector of an object that tweens can change.
struct Property {
  Vec2 (Object::*read)() const;
  Object& (Object::*write)(Vec2);

  Write Writer(Object& object) const {
    // Holds a plain reference to the object, so it may be called only while the object lives;
    // Tween::Advance checks that before it plans or writes.
    return [&object, write = write](Vec2 value) { (object.*write)(value); };
  }
};

constexpr Property kPosition{&Object::position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::local_position, &Object::SetLocalPosition};
constexpr Property kScale{&Object::scale, &Object::SetScale};

Tween& StartVector(Object& object, Property property, Vec2 target, float seconds) {
  return Start(
      object, seconds,
      [&object, property, target] { return Straight((object.*property.read)(), target); },
      property.Writer(object));
}

Tween& StartAxis(Object& object, Property property, int axis, float target, float seconds) {
  return StartNumber(
      object, target, seconds,
      [&object, property, axis] { return (object.*property.read)()[axis]; },
      [&object, property, axis](float number) {
        // Reads the whole vector anew for each write and changes one axis, so tweens of x and y
        // can run side by side.
        Vec2 value = (object.*property.read)();
        value[axis] = number;
        (object.*property.write)(value);
      });
}

Tween& StartPath(Object& object, Property property, std::vector<Vec2> points, float seconds,
                 PathKind kind, int steps_per_segment) {
  auto plan = [=, &object, points = std::move(points)]() mutable -> Tween::Course {
    const Vec2 start = (object.*property.read)();
    // Makes the path begin where the object is, without doubling a first point that is already
    // there. It also gives Path the one point it needs when the list is empty.
    if (points.empty() || points.front() != start) points.insert(points.begin(), start);
    return [path = Path(points, kind, steps_per_segment)](float share) { return path.At(share); };
  };
  return Start(object, seconds, std::move(plan), property.Writer(object));
}

}  // namespace

Tween::Tween(Object& object, float seconds, std::function<Course()> plan,
             std::function<void(Vec2)> write)
    : object_(object), seconds_(seconds), plan_(std::move(plan)), write_(std::move(write)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  loops_ = count;
  loop_ = loop;
  return *this;
}

Tween& Tween::Snap() {
  snap_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  on_complete_ = std::move(call);
  return *this;
}

void Tween::Kill() {
  over_ = true;
  ForgetRefs();
}

void Tween::Advance() {
  if (!object_ || object_->doomed()) return Kill();
  // Multiplying a frame count, rather than summing frame times, keeps rounding errors from
  // building up. The result is negative during the delay.
  const float time = static_cast<float>(++frames_) * kFrameTime - delay_;
  if (time < kTimeSlack) return;
  // Planned only now, so the motion starts from where the object is after the delay, not from
  // where it was when the tween was made.
  if (!course_) course_ = plan_();

  const bool finished =
      loops_ != kForever && time + kTimeSlack >= seconds_ * static_cast<float>(loops_);
  // A duration of 0 ends here even if the loops are endless, which keeps the division below from a
  // zero divisor.
  if (finished || seconds_ <= 0) {
    // Lands on the exact end of the last loop. With kYoyo, 2 loops end on index 1, which runs
    // backward, so the object is back at its start; 3 loops end at the target.
    Write(loops_ - 1, 1);
    // The write may itself have killed this tween, and then the completion is not called.
    if (over_) return;
    // Marks the tween as over before the call, so it is already ended for whatever the completion
    // does.
    Kill();
    if (on_complete_) on_complete_();
    return;
  }
  // At 1.2 s of a 0.5 s tween, 2 loops are done and the share of the third is 0.4.
  const float loops_done = std::floor(time / seconds_);
  Write(static_cast<int>(loops_done), time / seconds_ - loops_done);
}

void Tween::Write(int loop_index, float time_share) {
  const bool backward = loop_ == Loop::kYoyo && loop_index % 2 == 1;
  // Reverses the share before easing, so the way back retraces the way out: 0.25 of a backward
  // loop is eased as 0.75.
  const Vec2 value = course_(Eased(ease_, backward ? 1 - time_share : time_share));
  write_(snap_ ? glm::round(value) : value);
}

Tween& Tweens::Add(std::unique_ptr<Tween> tween) {
  // The caller may set up the tween through this reference, but must not use it once the tween is
  // over, as Advance then erases it.
  return *running_.emplace_back(std::move(tween));
}

void Tweens::Kill(const Object& object) {
  for (const auto& tween : running_) {
    // Marks without erasing, so that a call from within Advance does not shift the indices of its
    // loop.
    if (tween->object_ == &object) tween->Kill();
  }
}

void Tweens::Advance() {
  // Those that a completion starts are appended, and wait for the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    // An earlier tween of this pass may have killed this one.
    if (!running_[i]->over_) running_[i]->Advance();
  }
  std::erase_if(running_, [](const auto& tween) { return tween->over_; });
}

Tween& MoveTo(Object& object, Vec2 target, float seconds) {
  return StartVector(object, kPosition, target, seconds);
}

Tween& LocalMoveTo(Object& object, Vec2 target, float seconds) {
  return StartVector(object, kLocalPosition, target, seconds);
}

Tween& MoveBy(Object& object, Vec2 offset, float seconds) {
  return Start(
      object, seconds,
      [&object, offset] {
        // Both ends are fixed when the plan runs, so loops do not add up: from (10, 0) by (5, 0),
        // each plain loop goes from (10, 0) to (15, 0).
        return Straight(object.local_position(), object.local_position() + offset);
      },
      kLocalPosition.Writer(object));
}

Tween& MoveY(Object& object, float y, float seconds) {
  return StartAxis(object, kPosition, 1, y, seconds);
}

Tween& LocalMoveX(Object& object, float x, float seconds) {
  return StartAxis(object, kLocalPosition, 0, x, seconds);
}

Tween& LocalMoveY(Object& object, float y, float seconds) {
  return StartAxis(object, kLocalPosition, 1, y, seconds);
}

Tween& ScaleTo(Object& object, Vec2 scale, float seconds) {
  return StartVector(object, kScale, scale, seconds);
}

Tween& ScaleTo(Object& object, float scale, float seconds) {
  return ScaleTo(object, Vec2{scale, scale}, seconds);
}

Tween& RotateTo(Object& object, float degrees, float seconds) {
  // Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it turns
  // back through 340 degrees.
  return StartNumber(
      object, degrees, seconds, [&object] { return object.local_rotation(); },
      [&object](float value) { object.SetLocalRotation(value); });
}

Tween& FadeTo(Object& object, float alpha, float seconds) {
  return StartNumber(
      object, alpha, seconds, [&object] { return object.alpha; },
      [&object](float value) { object.alpha = value; });
}

Tween& MoveAlong(Object& object, std::vector<Vec2> points, float seconds, PathKind kind,
                 int steps_per_segment) {
  return StartPath(object, kPosition, std::move(points), seconds, kind, steps_per_segment);
}

Tween& LocalMoveAlong(Object& object, std::vector<Vec2> points, float seconds, PathKind kind,
                      int steps_per_segment) {
  return StartPath(object, kLocalPosition, std::move(points), seconds, kind, steps_per_segment);
}

void KillTweens(const Object& object) { tweens().Kill(object); }

}  // namespace tavrinel
