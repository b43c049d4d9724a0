#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/motion/path.h"
#include "engine/scene/object.h"

namespace tavrinel {

/// A loop count without end.
inline constexpr int kForever = -1;

/// Whether each further loop starts over or runs back.
enum class Loop { kRestart, kYoyo };

/// A value of an object on its way to a target. It starts from the value found when its delay ends,
/// goes on while the object is hidden and ends with the object. Keep it as a `Ref<Tween>`.
class Tween : public Tracked {
 public:
  /// Gives the value at a share of the way.
  using Course = std::function<Vec2(float)>;

  /// `plan` is asked for the course when the delay ends; `write` is given each value.
  Tween(Object& object, float seconds, std::function<Course()> plan,
        std::function<void(Vec2)> write);

  /// `Ease::kOutQuad` unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// Runs it `count` times in all; the way back of a yoyo counts as one.
  Tween& SetLoops(int count, Loop loop = Loop::kRestart);
  /// Rounds its values to whole units.
  Tween& Snap();
  /// Called after the last value is written; never for a tween that is killed or loses its object.
  Tween& OnComplete(std::function<void()> call);

  /// Stops it where it is; its handles turn null.
  void Kill();

 private:
  friend class Tweens;

  void Advance();
  void Write(int loop_index, float time_share);

  Ref<Object> object_;
  float seconds_;
  std::function<Course()> plan_;
  std::function<void(Vec2)> write_;
  Course course_;
  std::function<void()> on_complete_;
  Ease ease_ = Ease::kOutQuad;
  Loop loop_ = Loop::kRestart;
  float delay_ = 0;
  int loops_ = 1;
  int frames_ = 0;
  bool snap_ = false;
  bool over_ = false;
};

/// All running tweens, advanced in the order in which they were started.
class Tweens {
 public:
  Tween& Add(std::unique_ptr<Tween> tween);
  void Kill(const Object& object);
  void Advance();
  std::size_t size() const { return running_.size(); }

 private:
  std::vector<std::unique_ptr<Tween>> running_;
};

Tweens& tweens();

/// Moves to a position in the world, or among the siblings.
Tween& MoveTo(Object& object, Vec2 target, float seconds);
Tween& LocalMoveTo(Object& object, Vec2 target, float seconds);
/// Moves by an offset from its local position.
Tween& MoveBy(Object& object, Vec2 offset, float seconds);
/// Moves along one axis and leaves the other alone.
Tween& MoveY(Object& object, float y, float seconds);
Tween& LocalMoveX(Object& object, float x, float seconds);
Tween& LocalMoveY(Object& object, float y, float seconds);
Tween& ScaleTo(Object& object, Vec2 scale, float seconds);
Tween& ScaleTo(Object& object, float scale, float seconds);
/// Turns to a local rotation as written: from 0 to 720 is two full turns.
Tween& RotateTo(Object& object, float degrees, float seconds);
/// Changes `Object::alpha`.
Tween& FadeTo(Object& object, float alpha, float seconds);

/// Moves from where it is through `points`, at an even speed apart from the ease.
Tween& MoveAlong(Object& object, std::vector<Vec2> points, float seconds,
                 PathKind kind = PathKind::kLinear, int steps_per_segment = 10);
Tween& LocalMoveAlong(Object& object, std::vector<Vec2> points, float seconds,
                      PathKind kind = PathKind::kLinear, int steps_per_segment = 10);

/// Stops the tweens of an object (not those of its children) where they are.
void KillTweens(const Object& object);

}  // namespace tavrinel
