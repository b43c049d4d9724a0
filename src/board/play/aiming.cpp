/*
 * Works like a slingshot: the player pulls below the launcher, and the shot points the opposite
 * way. UpdateTouch sorts each frame's touch into begin, move or release; the first two update the
 * angle and the aim line, and a release raises flags on the flight instead of moving the ball
 * itself.
 */
#include "board/play/aiming.h"

#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace tavrinel {

namespace {

/// A touch this little below the launcher gives no direction.
constexpr float kDeadZone = 1.5f;
/// With no shooter ready, a touch that stays this near its start is ignored.
constexpr float kJitter = 5;

}  // namespace

Vec2 Aiming::shoot_point_move() const { return screen().PlaceOf(*board_.links.shoot_point); }

void Aiming::UpdateTouch() {
  const std::optional<Touch>& touch = input().touch();
  // Done before the touch is looked at, so the shooter and line keep their place without one.
  SetShootLinePoint();
  if (!touch) {
    DropLine();
    return;
  }

  const Finger fingerSet = touch->position;
  const float below_launcher = shoot_point_move().y - fingerSet.y;
  if (below_launcher < 0 && isLineTouch && board_.queue._shooter) HandleTouchBegan(fingerSet);
  if (!G::ball_can_move || board_.flight._fired || !board_.scroll.ball_is_move) return;

  if (std::exchange(board_.isFingerTouch, false)) board_.links.panelFinger->SetActive(false);
  if (below_launcher < 0) {
    line.ClearLingArrayPoint();
    return;
  }
  if (below_launcher >= kDeadZone) {
    if (line.IsShootLineShow) {
      HandleTouchMoved(fingerSet);
    } else {
      HandleTouchBegan(fingerSet);
    }
  }
  // A release inside the dead zone also gets here, and keeps the last angle.
  if (touch->phase == TouchPhase::kEnded) HandleTouchEnded();
  if (touch->lifted()) line.ClearLingArrayPoint();
}

void Aiming::SetShootLinePoint() {
  if (Bubble* shooter = board_.queue._shooter; shooter && !Commondata::ShootBallIsMove) {
    shooter->object().SetPosition(G::_shoot_point);
  }
  board_.links.lineMesh->SetPosition(G::_shoot_point);
}

void Aiming::DropLine() {
  // The flag is set when a touch begins, so the line is cleared once and not on every idle frame.
  if (std::exchange(isCancleTouch, false)) line.ClearLingArrayPoint();
}

void Aiming::HandleTouchBegan(const Finger& f) {
  const Bubble* shooter = board_.queue._shooter;
  if (!shooter) return;
  isCancleTouch = true;
  line.ShowShootLine(shooter->type);
  // `Begin_point` still holds the earlier start during this call, so the jitter test measures from
  // there.
  HandleTouchMoved(f);
  Begin_point = f;
}

void Aiming::HandleTouchMoved(const Finger& f) {
  const Bubble* shooter = board_.queue._shooter;
  if (!shooter || board_.flight.ball_is_fire) return;
  line.setShootLineType(shooter->type);
  const Vec2 moved = f - Begin_point;
  if (!isLineTouch && std::abs(moved.x) < kJitter && std::abs(moved.y) < kJitter) return;

  // A finger 30 left of and 30 below the shooter gives a pull of (30, 30), or 45 degrees before
  // the clamp. A finger above the shooter leaves the old angle.
  const Vec2 pull = board_.flight.GetShooterPosition() - screen().FromScreen(Space::kWorld, f);
  if (pull.y >= 0) {
    _shootingAngle = std::clamp(AngleOf(pull), G::shootingMinAngle, G::shootingMaxAngle);
    aimed = true;
  }
  // The dots are shown or hidden by the path's last point, so the trace must come first.
  line.Trace(_shootingAngle);
  line.ResetLineArrayPoint(_shootingAngle);
}

void Aiming::HandleTouchEnded() {
  Flight& flight = board_.flight;
  // Later releases are ignored while `ball_is_fire` stays set.
  if (std::exchange(flight.ball_is_fire, true)) return;
  if (board_.queue._shooter) flight._firedJudge = true;
}

}  // namespace tavrinel
