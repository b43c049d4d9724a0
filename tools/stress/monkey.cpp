/*
 * Plays the game through its input layer, as a finger and an escape key would. Each act shoots,
 * meddles or does nothing, then lets some frames pass. Gestures run their frames through Wait,
 * which calls the owner's callback after each, so whatever that throws ends the act midway. The
 * choices draw on one random generator, so their order matters for repeating a seed.
 */
#include "stress/monkey.h"

#include "autoplay/hand.h"
#include "autoplay/search.h"
#include "board/play/bubble_manager.h"
#include "engine/core/calendar.h"
#include "engine/engine.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/robot/robot.h"
#include "engine/scene/modal.h"
#include "engine/scene/scene.h"
#include "engine/widgets/press_area.h"

namespace tavrinel::stress {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

}  // namespace

void Monkey::Act() {
  // A mood lasts about fifty acts on average, long enough to play a level through.
  if (Chance(2)) {
    absorbed_ = Chance(50);
    skilful_ = Chance(40);
  }
  // An open modal counts as no board, so the monkey meddles with it instead of shooting behind it.
  // When absorbed in a running level that is not ready to fire, it only waits.
  const BubbleManager* board = Modal::Open() ? nullptr : BubbleManager::Find();
  if (board && board->ReadyToFire() && (absorbed_ || Chance(50))) {
    Shoot(*board);
  } else if (!(board && board->Running() && absorbed_)) {
    Meddle();
  }
  // Quick successions find what a patient player never would.
  Wait(Chance(35) ? 0 : random_.Range(0, Chance(10) ? 200 : 40));
}

void Monkey::SeekTitle() {
  if (Chance(50)) {
    PressEscape();
  } else {
    TapAnyArea();
  }
  Wait(30);
}

void Monkey::Wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine().Frame();
    after_frame_();
  }
}

Vec2 Monkey::AnyPoint() {
  return {random_.Between(0, screen().size().x), random_.Between(0, screen().size().y)};
}

void Monkey::Shoot(const BubbleManager& board) {
  autoplay::Sight sight = autoplay::Look(board);
  sight.waiting = None;
  const float angle = skilful_ ? autoplay::BestAim(sight).angle : random_.Between(0, 180);
  // The launcher is given in world units, but input takes screen points.
  const Vec2 pocket = screen().ToScreen(Space::kWorld, sight.launcher);
  Stroke(pocket, pocket - 100.0f * Direction(angle), random_.Range(1, 10));
}

void Monkey::Meddle() {
  // The whim runs from 0 to 99, so each bound is a running percentage: 70 in 100 tap an area, the
  // next 12 tap any point, the next 10 drag.
  const int whim = random_.Range(0, 100);
  const Vec2 point = AnyPoint();
  const Vec2 other = AnyPoint();
  if (whim < 70) {
    TapAnyArea();
  } else if (whim < 82) {
    Stroke(point, point, 0);
  } else if (whim < 92) {
    Stroke(point, other, random_.Range(1, 30));
  } else if (whim < 95) {
    PressEscape();
  } else if (whim < 98) {
    JumpCalendar();
  } else if (whim < 99) {
    LeaveAndReturn();
  } else {
    robot::Resize(480, random_.Range(600, 1200));
  }
}

void Monkey::TapAnyArea() {
  const std::vector<const PressArea*> areas = autoplay::AreasInReach();
  const Vec2 point = areas.empty() ? AnyPoint() : robot::CentreOf(*random_.Pick(areas));
  // The point is not looked up again, so a second tap hits the same place even if the first
  // changed what lies there.
  for (int taps = Chance(15) ? 2 : 1; taps > 0; --taps) Stroke(point, point, Chance(10) ? 30 : 0);
}

void Monkey::Stroke(Vec2 from, Vec2 to, int frames) {
  input().Press(from);
  Wait(1);
  // With 4 frames the finger moves to 0.25, 0.5, 0.75 and 1 of the way. With 0 the loop is
  // skipped, which makes a tap and avoids dividing by zero.
  for (int i = 1; i <= frames; ++i) {
    input().Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Wait(1);
  }
  if (!absorbed_ && Chance(1)) PressEscape();
  if (Chance(2)) {
    input().CancelTouch();
  } else {
    input().Release(to);
  }
  Wait(1);
}

void Monkey::PressEscape() {
  input().SetEscape(true);
  // At least one frame must run while the key is down, or the game would not see it pressed.
  Wait(Chance(20) ? 40 : 1);
  input().SetEscape(false);
  Wait(1);
}

void Monkey::JumpCalendar() {
  const int farthest = random_.Pick(std::array{kHour, 2 * kDay, 40 * kDay, 400 * kDay});
  // The clock may also go back, by up to half as far: a reach of two days gives one day back to
  // just under two ahead.
  calendar().Advance(random_.Range(-farthest / 2, farthest));
}

void Monkey::LeaveAndReturn() {
  scene().NotifyApplicationPause(true);
  JumpCalendar();
  scene().NotifyApplicationPause(false);
}

}  // namespace tavrinel::stress
