#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace tavrinel {
class BubbleManager;
}

namespace tavrinel::stress {

/// Uses the running game at random, through whatever scene is open. Now and then it plays well for
/// a while, since it would otherwise never see a win.
class Monkey {
 public:
  /// `after_frame` is called after every frame that it runs.
  Monkey(std::uint64_t seed, std::function<void()> after_frame)
      : random_(seed), after_frame_(std::move(after_frame)) {}

  /// Does one thing, and lets a little time pass.
  void Act();
  /// Does one thing that may lead back to the title.
  void SeekTitle();
  void Wait(int frames);

 private:
  bool Chance(int percent) { return random_.Range(0, 100) < percent; }
  Vec2 AnyPoint();

  void Shoot(const BubbleManager& board);
  void Meddle();
  void TapAnyArea();
  void Stroke(Vec2 from, Vec2 to, int frames);
  void PressEscape();
  void JumpCalendar();
  void LeaveAndReturn();

  Random random_;
  std::function<void()> after_frame_;
  /// It is minding the level, and leaves the buttons alone.
  bool absorbed_ = false;
  bool skilful_ = false;
};

}  // namespace tavrinel::stress
