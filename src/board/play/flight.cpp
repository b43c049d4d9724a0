/*
 * Carries a fired shot from the pocket to its landing or its loss. StartFire sets the direction
 * and books the cost of the shot; then each FixedFireBall takes one step, in which
 * IsFinalParkingIndex handles walls, ceiling, loss and contact. A shot that touches something is
 * parked on the board or on a sub-board, while a lost one goes through EndFlight, which loads the
 * next shooter. Both the grid and the sub-boards are searched by distance; physics bodies are
 * added only on levels with certain obstacles.
 */
#include "board/play/flight.h"

#include <cmath>

#include "board/decor/launcher_character.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "board/state/template_paths.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

/// A shot that has flown for ten seconds is caught in some loop.
constexpr int kMostSteps = 500;
/// Below this a shot has left the screen.
constexpr float kFloor = -500;
/// How deep in a bounce board a shot may get, as a share of two radii.
constexpr float kBounceDepth = 0.3f;

// A share of 0.3 means that the centres come within 0.6 of a radius, much nearer than the two
// radii of bubbles that just touch.
bool IsCloseEnoughBounce(Vec2 shot, Vec2 board) { return IsCloseEnough(shot, board, kBounceDepth); }

}  // namespace

void Flight::Reset() {
  _fired = _firedJudge = ball_is_fire = _shooterEnergy = AddCollider = false;
  // Marks where the present straight stretch of the flight began; each turn at a wall or collider
  // moves it.
  BouncePosition = GetShooterPosition();
}

Vec2 Flight::GetShooterPosition() const { return board_.links.bullend->position(); }

void Flight::StartFire() {
  Bubble* shot = board_.queue._shooter;
  if (!shot) return;

  const float angle = board_.aiming._shootingAngle;
  Sprite_Animation& character = *board_.links.sprite_animation;
  // Angles are in degrees, with 90 straight up. The limits belong to the sides: 75 is still right
  // and 105 already left.
  if (angle <= 75) {
    character.Shoot_right();
  } else if (angle < 105) {
    character.Shoot_middle();
  } else {
    character.Shoot_left();
  }

  board_.aiming.isLineTouch = false;
  board_.gamecanstar = true;
  if (CountsShots()) startFireTypeTwo(shot->type);

  // It leaves from the pocket even if it was still on its way there.
  Object& object = shot->object();
  KillTweens(object);
  Commondata::ShootBallIsMove = false;
  object.SetPosition(G::_shoot_point).SetInterpolated(true);
  tuoweiEffect = scene().pool(kPooledTag).Spawn(templates::tuowei, object.position(), &object);

  _fired = _firedJudge = true;
  steps_flown_ = 0;
  _dx = Direction(angle).x;
  _dy = Direction(angle).y;
  PlaySound("shoot03");
  SpendBooster(shot->type);
  const BubbleFactory& level = board_.factory;
  // Without these obstacles the flight is pure arithmetic, and the shot needs no body.
  if (level.haveBounce || level.haveEnergy || level.haveScheme) GiveBody(*shot);

  GameDataManager& progress = *GameDataManager::Instance();
  // The exchange lets this run once per attempt. Comparing the counts shows whether a heart really
  // went: 5 to 4 sets heart_taken, while a count that stays at 0 does not, so a win has nothing to
  // give back.
  if (!std::exchange(board_.costCoin, true)) {
    const int hearts = progress.getHeartNumber();
    progress.AddHeartNumber(-1);
    board_.heart_taken = progress.getHeartNumber() < hearts;
  }
  progress.setShootNumber();
}

void Flight::FixedFireBall() {
  if (!_fired || !board_.queue._shooter) return;
  Bubble& shot = *board_.queue._shooter;
  const Vec2 from = shot.position();

  // The step that exceeds the limit, the 501st, removes the shot and counts as a miss. Steps are
  // counted before the checks below, so a shot that is held in place also runs out.
  if (++steps_flown_ > kMostSteps) {
    shot.RemoveForDespawn(false);
    LoseShot();
    return;
  }
  // Reading the flag clears it, so one collision turns the shot once. This step only turns; the
  // movement follows in the next.
  if (std::exchange(shot.isCollision, false)) {
    if (PositionOfCollider != Vec2{0, 0}) {
      // A collider vector of (3, 4) becomes (0.6, 0.8), which keeps the speed the same. Zero is
      // excluded above because it has no direction to normalize.
      const Vec2 direction = glm::normalize(PositionOfCollider);
      _dx = direction.x;
      _dy = direction.y;
    }
    BouncePosition = from;
    return;
  }
  if (shot.isEnergyCollision) return;

  const ParkingStateInfo step =
      IsFinalParkingIndex(G::bubbleSpeed, collisionEpsilon, from, {_dx, _dy});
  _dx = step.dx;
  _dy = step.dy;
  // IsFinalParkingIndex may have removed the shot and ended the flight already. It then reports a
  // step that is not final, which would otherwise move the doomed bubble.
  if (shot.doomed()) return;
  if (!step.final) {
    shot.object().SetPosition({step.x, step.y});
  } else if (AddCollider) {
    ParkOnSubBoard(*landing_board_);
  } else {
    ParkBubble({step.x, step.y});
  }
}

void Flight::LoseShot() {
  board_.referee.BreakStreak();
  EndFlight();
}

// The member is emptied first, so a second call does not despawn the same trail again.
void Flight::RemoveTrail() { Pool::Despawn(std::exchange(tuoweiEffect, nullptr)); }

ShotContact Flight::IsCollidingOthers(Vec2 shooterPosition, float epsilon, BubbleType shot) const {
  const BubbleFactory& level = board_.factory;
  bool bounce = false;
  const auto [lowest, highest] = RowsNear(shooterPosition, epsilon);
  Bubble* touched = board_._grid.FindInRows(lowest, highest, [&](const Bubble& bubble) {
    const BubbleType type = bubble.type;
    if (IsBounceBoard(type) && level.haveBounce && !BreaksBounceBoards(shot)) {
      // The assignment does two jobs: it ends the search at this board and records that the hit is
      // a bounce and not a landing. A board that is merely grazed lets the shot go on.
      return bounce = IsCloseEnoughBounce(shooterPosition, bubble.position());
    }
    if (IsEnergyTrack(type) && level.haveEnergy && _shooterEnergy) return false;
    // Schemes let each shot through, and windmills stop only kRangeShot.
    if (IsScheme(type) || (IsWindmill(type) && shot != kRangeShot)) return false;
    return IsCloseEnough(shooterPosition, bubble.position(), epsilon);
  });
  if (bounce) return {.Bounce = true};
  // Sub-boards are asked only when nothing in the grid was touched.
  return touched ? ShotContact{touched} : TouchSubBoard(shooterPosition, epsilon);
}

// Unlike IsCollidingOthers it makes no exception by type, so bounce boards, schemes and windmills
// count as obstacles too.
bool Flight::IsCollidingOthers2(Vec2 shooterPosition, float epsilon) const {
  const auto [lowest, highest] = RowsNear(shooterPosition, epsilon);
  return board_._grid.FindInRows(lowest, highest, [&](const Bubble& bubble) {
    return IsCloseEnough(shooterPosition, bubble.position(), epsilon);
  }) || TouchSubBoard(shooterPosition, epsilon);
}

std::pair<int, int> Flight::RowsNear(Vec2 point, float epsilon) const {
  // The rows of a board that turns are not level, so all of them are looked at.
  if (IsTurningGame()) return {board_._grid.MaxRow(), 0};
  const float reach = 2 * G::radius * epsilon;
  // Rows lie √3 radii apart. For an epsilon of 1 the reach is 2 radii, or 1.15 rows, rounded up to
  // 2 and widened to 3 because the point may lie between rows.
  const int rows = static_cast<int>(std::ceil(reach / (G::radius * std::sqrt(3.0f)))) + 1;
  const int row = Misc::PositionToIndex(board_._boundRect, point).row;
  // The first number is the lower row on screen and thus the larger index. The range can run past
  // the grid: row 1 with 3 rows gives 4 and -2.
  return {row + rows, row - rows};
}

void Flight::startFireTypeTwo(BubbleType shot) {
  int& left = Commondata::current_bull_number;
  // Special shots are free, and the count stops at 0.
  left = std::max(IsSpecialShot(shot) ? left : left - 1, 0);
  board_.queue.ShowShotsLeft();
}

void Flight::SpendBooster(BubbleType shot) {
  if (shot == kCleanShot) {
    board_.queue.ChangeCleanBallNum(-1, 0);
    GameDataManager::Instance()->setCleanNumber();
    board_.reporter->ShootCleanBall();
  } else if (shot == kRainbowShot) {
    board_.queue.ChangeClourBallNum(-1, 0);
    GameDataManager::Instance()->setRainbowNumber();
    board_.reporter->ShootRainbow();
  }
}

void Flight::GiveBody(Bubble& shot) {
  Object& object = shot.object().SetLayer(G::ShooterLayer);
  // Gravity and spin are off because FixedFireBall alone sets the path.
  object.Add<RigidBody>().SetGravityScale(0).SetFreezeRotation(true).SetSwept(true);
  object.Add<CircleCollider>(kShotRadius);
  shot.isShooter = true;
  BouncePosition = GetShooterPosition();
}

ParkingStateInfo Flight::IsFinalParkingIndex(float speed, float epsilon, Vec2 from,
                                             Vec2 direction) {
  Bubble& shot = *board_.queue._shooter;
  const LBRect& bounds = board_._boundRect;
  // Speed is a distance per fixed step, as no time factor enters here.
  Vec2 next = from + speed * direction;

  const float between_walls =
      std::clamp(next.x, bounds.left() + G::radius, bounds.right() - G::radius);
  // The exchange stores the clamped x and compares it with the old one; a difference means that a
  // wall was hit. With a limit of 270, an x of 280 becomes 270 and the horizontal direction flips.
  if (std::exchange(next.x, between_walls) != between_walls) {
    direction.x = -direction.x;
    BouncePosition = from;
    PlaySound("reboundClip");
  }
  // A turning board has no ceiling to stick to, so the shot is sent back down.
  if (IsTurningGame() && next.y > (GameTypeIs(kTurningEnergy) ? kEnergyRoof : bounds.top())) {
    direction.y = -direction.y;
    BouncePosition = from;
  }
  const bool at_ceiling = !IsTurningGame() && next.y > bounds.top() - G::radius;
  // The shot comes to rest one radius below the top edge, and the contact search is then skipped.
  if (at_ceiling) next.y = bounds.top() - G::radius;

  const bool lost = HasLeftTheBoard(from.y, next.y);
  const bool over_hung_board = board_.sub_boards.Hanging() && !GameTypeIs(kTurningMonster) &&
                               next.y > bounds.top() + 2 * G::radius;
  if (lost || over_hung_board) {
    shot.RemoveForDespawn(false);
    // Passing over a hung board ends the flight too, but leaves the streak alone.
    if (lost) board_.referee.BreakStreak();
    EndFlight();
    return {false, next.x, next.y, direction.x, direction.y};
  }

  const ShotContact contact =
      at_ceiling ? ShotContact{} : IsCollidingOthers(next, epsilon, shot.type);
  // Steps back one and a half steps, so after a straight step the point lies half a step behind
  // where the shot was.
  if (contact.Bounce) next -= direction * speed * 1.5f;
  AddCollider = contact.sub_board != nullptr;
  const bool shouldPark = at_ceiling || contact;
  if (shouldPark) next = FindLanding(contact, next, from, direction);
  return {shouldPark, next.x, next.y, direction.x, direction.y};
}

bool Flight::HasLeftTheBoard(float y, float next_y) const {
  if (next_y < kFloor) return true;
  // On the classic board a shot that flies on touches a bubble or the ceiling: it lands.
  if (!IsTurningGame()) return false;
  // The lower limit looks at the coming position, the upper one at the present position.
  return next_y < board_._boundRect.bottom() - 8 * G::radius || y >= 24 * G::radius;
}

ShotContact Flight::TouchSubBoard(Vec2 point, float epsilon) const {
  const SubBoards& sub_boards = board_.sub_boards;
  const auto touch = [&](SubBoard& sub_board) {
    Bubble* touched = sub_board.boxGrid->Touching(point, epsilon, CellStore::Reach::kEveryRow);
    return touched ? ShotContact{touched, &sub_board} : ShotContact{};
  };
  if (AddTypeIs(kHungSubBoard)) return touch(*sub_boards.createMesh);
  // Goes from the last slot to the first and stops at the first contact, so a later slot wins
  // where two overlap. Slots with a negative row are passed over.
  for (auto slot = sub_boards.moveList.rbegin(); slot != sub_boards.moveList.rend(); ++slot) {
    if (slot->row < 0) continue;
    if (const ShotContact contact = touch(*slot->control)) return contact;
  }
  return {};
}

void Flight::EndFlight() {
  RemoveTrail();
  _fired = ball_is_fire = _shooterEnergy = false;
  // The slot and the flight flags are cleared before the next shooter is loaded, so the new ball
  // does not count as one in flight.
  board_.queue._shooter = nullptr;
  board_.queue.LoadShooterBubble();
}

}  // namespace tavrinel
