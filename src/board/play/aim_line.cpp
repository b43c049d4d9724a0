/*
 * Draws the aim as dots that march endlessly along a straight line, while a separate stepwise
 * trace finds where the shot would be stopped. initLineArray must run first, since the other
 * methods use its objects. For each aim, Trace records the path and ResetLineArrayPoint then turns
 * the line, hiding dots above the path's last point or outside the walls. A dot that crosses a
 * wall hands over to two markers that act out the bounce.
 */
#include "board/play/aim_line.h"

#include "board/play/bubble_manager.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

// Twenty dots at a spacing of 40 fill exactly this length.
constexpr float kLineLength = 800;
constexpr float kDotSpacing = 40;
/// How long a dot takes to march to where the next one is.
constexpr float kSecondsPerSpacing = 0.3f;
/// The sight path goes on for this many steps, less one, after it meets a wall.
constexpr int kStepsAfterWall = 8;

}  // namespace

void AimLine::initLineArray() {
  const auto make = [this] {
    return &InstantiateUnder(templates::LineQiu, *board_.links.lineMesh).SetActive(false);
  };
  for (Dot& dot : dots_) dot = {make(), make(), make()};
  lineOfBull();
}

void AimLine::ShowShootLine(BubbleType shooter) {
  for (const Dot& dot : dots_) dot.dot->SetActive(true);
  setShootLineType(shooter);
  IsShootLineShow = true;
}

void AimLine::setShootLineType(BubbleType shooter) {
  // The pictures are replaced only when the type changes, so this can be called on every move.
  if (std::exchange(LineType, shooter) == shooter) return;
  const std::string picture = "launcher/dot_" + std::to_string(GetTypeNumber(shooter));
  for (const Dot& dot : dots_) {
    for (Object* object : {dot.dot, dot.middle, dot.end})
      object->Get<Sprite>()->SetPicture(picture);
  }
}

void AimLine::Trace(float angle) {
  current_line_point = 0;
  Sight sight{board_.flight.GetShooterPosition(), Direction(angle)};
  for (int step = 0; current_line_point < linepoint_numner &&
                     getLineofsightPoint(G::lineSpeed, Flight::collisionEpsilon, sight);
       ++step) {
    // Every second step is recorded, starting with the first one beyond the launcher, so twenty
    // points take at most 39 steps.
    if (step % 2 == 0) linearray_position[current_line_point++] = sight.point;
  }
}

void AimLine::ResetLineArrayPoint(float angle) {
  // The dots march along the line's own upward axis, so an aim of 90 needs no rotation and one of
  // 60 needs -30.
  board_.links.lineMesh->SetRotation(angle - 90);
  const LBRect& bounds = board_._boundRect;
  for (int i = 0; i < linepoint_numner; ++i) {
    Dot& dot = dots_[i];
    const Vec2 place = dot.dot->position();
    // Height alone decides this. If the trace recorded nothing, no dot counts as beyond the end.
    const bool beyond_end =
        current_line_point > 0 && place.y > linearray_position[current_line_point - 1].y;
    const bool between_walls =
        place.x >= bounds.left() + G::radius && place.x <= bounds.right() - G::radius;
    dot.dot->SetActive(!beyond_end && between_walls);
    if (beyond_end) continue;
    if (between_walls) {
      HideMarkers(i);
      // A dot must be seen between the walls before it can bounce, and StartBounce disarms it, so
      // each crossing starts one bounce.
      dot.may_bounce = true;
    } else if (dot.may_bounce) {
      StartBounce(i, angle);
    }
  }
}

void AimLine::ClearLingArrayPoint() {
  for (int i = 0; i < linepoint_numner; ++i) {
    dots_[i].dot->SetActive(false);
    dots_[i].may_bounce = false;
    HideMarkers(i);
  }
  IsShootLineShow = false;
  current_line_point = 0;
}

// All dots share one speed: dot 5 starts at 200 and covers the remaining 600 in 4.5 seconds, as
// dot 0 covers 800 in 6.
void AimLine::lineOfBull() {
  for (int i = 0; i < linepoint_numner; ++i) {
    Object& dot = dots_[i].dot->SetLocalPosition({0, kDotSpacing * static_cast<float>(i)});
    LocalMoveY(dot, kLineLength, static_cast<float>(linepoint_numner - i) * kSecondsPerSpacing)
        .SetEase(Ease::kLinear)
        .OnComplete([this, i] { complete(i); });
  }
}

// Follows a dot's first, shorter run with full runs that repeat. The last dot finishes first,
// after 0.3 seconds, when dot 0 is at about 40; it restarts 35 behind that, at about 5.
void AimLine::complete(int index) {
  const float start = index == linepoint_numner - 1 ? dots_[0].dot->local_position().y - 35 : 0;
  Object& dot = dots_[index].dot->SetLocalPosition({0, start});
  LocalMoveY(dot, kLineLength, linepoint_numner * kSecondsPerSpacing)
      .SetEase(Ease::kLinear)
      .SetLoops(kForever);
}

// Advances the sight by one step, or returns false and leaves its point where it was. A step past
// a wall is pulled back onto the limit, and the flipped direction takes effect from the next step.
bool AimLine::getLineofsightPoint(float speed, float epsilon, Sight& sight) const {
  const LBRect& bounds = board_._boundRect;
  Vec2 next = sight.point + speed * sight.direction;
  const bool meets_left = next.x < bounds.left() + G::radius;
  const bool meets_right = next.x > bounds.right() - G::radius;
  if (meets_left || meets_right) {
    next.x = meets_left ? bounds.left() + G::radius : bounds.right() - G::radius;
    sight.direction.x = -sight.direction.x;
  }
  // Once started, a counter grows on every step. The step that meets the wall counts as 1, so the
  // eighth ends the path.
  if (meets_left || sight.left_point > 0) ++sight.left_point;
  if (meets_right || sight.right_point > 0) ++sight.right_point;

  if (std::max(sight.left_point, sight.right_point) >= kStepsAfterWall) return false;
  if (next.y > bounds.top() - G::radius) return false;
  if (board_.flight.IsCollidingOthers2(next, epsilon)) return false;
  sight.point = next;
  return true;
}

// Clears all markers first, so one bounce shows at a time. For an aim of 60, the mirrored
// direction is 120 and the line is rotated by -30, which gives 150 in its own frame, or 270 - 2 *
// 60.
void AimLine::StartBounce(int index, float angle) {
  for (int i = 0; i < linepoint_numner; ++i) HideMarkers(i);
  Dot& dot = dots_[index];
  dot.may_bounce = false;

  // In the line's own frame, this is the aim mirrored in a wall.
  const Vec2 stride = kDotSpacing * Direction(270 - 2 * angle);
  const Vec2 start = dot.dot->local_position();
  dot.middle->SetLocalPosition(start).SetActive(true);
  LocalMoveTo(*dot.middle, start + stride, kSecondsPerSpacing).Snap().OnComplete([this, index] {
    completelineMiddle(index);
  });
  dot.end->SetLocalPosition(start).SetActive(true);
  LocalMoveAlong(*dot.end, {start + stride, start + 2.0f * stride}, kSecondsPerSpacing)
      .SetEase(Ease::kLinear)
      .OnComplete([this, index] { completelineEnd(index); });
}

void AimLine::HideMarkers(int i) {
  for (Object* marker : {dots_[i].middle, dots_[i].end}) {
    // A tween left running would keep moving the marker, and its completion could hide it during a
    // later bounce.
    if (marker->active()) KillTweens(marker->SetActive(false));
  }
}

}  // namespace tavrinel
