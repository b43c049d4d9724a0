/*
 * Turns a wheel smoothly toward a target rotation and removes the bubbles that leave the play area
 * on the way. Knock sets the target and remembers the bounds and cells; SwingAndPrune then works
 * from these on each update until the wheel has all but reached the target. RoundedLevel applies
 * this to the whole board.
 */
#include "board/pieces/turning_board.h"

#include "board/play/bubble_manager.h"
#include "board/rules/classic_rules.h"
#include "board/state/game_type.h"
#include "engine/core/clock.h"

namespace tavrinel {

namespace {

/// The angle between two vectors, from 0 to 180 degrees; 0 if either has no length.
float AngleBetween(Vec2 a, Vec2 b) {
  // Rounding can push the cosine just past 1, where acos has no result, hence the clamp.
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths == 0) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

}  // namespace

void Wheel::Reset() {
  newRot = angle = 0;
  object().SetLocalRotation(0);
}

// An angle of 90 degrees with a share of a third gives 30; a hit right of the centre makes it -30,
// so the target is the present rotation plus 30. A knock in mid-swing replaces the old target.
// `bounds` is kept by address and must outlive the swing.
void Wheel::Knock(Vec2 dir, Vec2 ballPos, float share, const LBRect& bounds, CellStore& cells) {
  _boundRect = &bounds;
  _grid = cells;
  const Vec2 centre = object().position();
  angle = AngleBetween(dir - ballPos, ballPos - centre) * share;
  if (centre.x < ballPos.x) angle = -angle;
  newRot = object().local_rotation() - angle;
}

void Wheel::SwingAndPrune() {
  const float rotation = object().local_rotation();
  if (rotation == newRot) return;
  // Rotations are compared and blended as unit quaternions, which hold half the angle.
  const Vec2 rest = Direction((newRot - rotation) / 2);
  // The wheel stops about 0.16 degrees short of its target, and pruning stops with it.
  if (rest.x > 0.999999f) return;
  constexpr float kBlend = 2 * kFrameTime;
  object().SetLocalRotation(rotation + 2 * AngleOf(Vec2{1 - kBlend, 0} + kBlend * rest));

  for (int row = 0; _grid && row <= _grid->MaxRow(); ++row) {
    for (int col = 0; col < G::cols; ++col) {
      Bubble* bubble = _grid->Get(row, col);
      if (!bubble || !IsLost(*bubble, *_boundRect)) continue;
      // The cell is emptied first, because Prune may search the grid for bubbles that have lost
      // their hold.
      _grid->Remove({row, col});
      bubble->bullemanage->effects.createEffect(G::effect_boom2, bubble->position());
      Prune(*bubble, {row, col});
    }
  }
}

bool Wheel::IsLost(const Bubble& bubble, const LBRect& bounds) const {
  const Vec2 place = bubble.position();
  return place.x > bounds.right() - G::radius || place.x < bounds.left() + G::radius ||
         place.y < -bounds.top();
}

void RoundedLevel::Update() {
  if (IsTurningGame()) SwingAndPrune();
}

bool RoundedLevel::IsLost(const Bubble& bubble, const LBRect& bounds) const {
  return Wheel::IsLost(bubble, bounds) || bubble.position().y > bounds.top();
}

// The laser's removal needs the bubble, so it comes before the destruction.
void RoundedLevel::Prune(Bubble& bubble, Index cell) {
  ClassicRules& rules = *bubble.bullemanage->rules;
  if (IsLaser(bubble.type)) rules.RemoveLaser(bubble, cell, false);
  bubble.object().Destroy();
  rules.RemoveBubbles(rules.GetUnlinkedRotate(), RemoveType::UnlinkRemoval);
}

}  // namespace tavrinel
