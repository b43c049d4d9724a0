#pragma once

#include <optional>
#include <utility>

#include "board/grid/bubble.h"
#include "board/grid/cell_store.h"

namespace tavrinel {

class SubBoard;

/// The outcome of one step of the shot.
struct ParkingStateInfo {
  /// The shot parks now.
  bool final = false;
  /// Its next position and direction.
  float x = 0;
  float y = 0;
  float dx = 0;
  float dy = 0;
};

/// What a shot at some point touches.
struct ShotContact {
  Bubble* collider_ball = nullptr;
  /// The sub-board that the bubble is on; null for the classic board.
  SubBoard* sub_board = nullptr;
  /// It is deep in a bounce board, which must throw it back.
  bool Bounce = false;

  explicit operator bool() const { return collider_ball != nullptr; }
};

/// The shot from the launcher to its cell.
class Flight {
 public:
  /// A shot touches a bubble at this share of their two radii.
  static constexpr float collisionEpsilon = 0.82f;
  /// How large a shot is to the obstacles.
  static constexpr float kShotRadius = 30;
  /// The roof that throws shots back on the energy board.
  static constexpr float kEnergyRoof = 340;

  explicit Flight(BubbleManager& board) : board_(board) {}

  /// A shot is flying.
  bool _fired = false;
  /// A shot was let go; touches wait for the next shooter.
  bool _firedJudge = false;
  bool ball_is_fire = false;
  /// The direction of the shot.
  float _dx = 0;
  float _dy = 0;
  /// Where the shot's straight leg began.
  Vec2 BouncePosition{0, 0};
  /// The direction that an obstacle has given the shot.
  Vec2 PositionOfCollider{0, 0};
  /// An energy tube has the shot, so its cells are no obstacle.
  bool _shooterEnergy = false;
  /// The last shot landed on a sub-board.
  bool AddCollider = false;

  void Reset();
  /// The launcher's anchor.
  Vec2 GetShooterPosition() const;

  void StartFire();
  /// One fixed step of the shot.
  void FixedFireBall();
  /// Ends a shot that will never park and has been removed: the streak breaks and the next loads.
  void LoseShot();
  /// Frees the launcher for the next shot.
  void EndFlight();
  void RemoveTrail();

  /// What a shot of a type touches at a point; obstacles that act by physics are left out.
  ShotContact IsCollidingOthers(Vec2 shooterPosition, float epsilon, BubbleType shot) const;
  /// Whether the aim line ends at a point; it stops at obstacles too.
  bool IsCollidingOthers2(Vec2 shooterPosition, float epsilon) const;
  /// The deepest and the highest row of the classic board whose bubbles a bubble at `point` may
  /// touch: the shot touches bubbles in every row, and only those about it can be near enough.
  std::pair<int, int> RowsNear(Vec2 point, float epsilon) const;

 private:
  void startFireTypeTwo(BubbleType shot);
  void SpendBooster(BubbleType shot);
  void GiveBody(Bubble& shot);
  ParkingStateInfo IsFinalParkingIndex(float speed, float epsilon, Vec2 from, Vec2 direction);
  bool HasLeftTheBoard(float y, float next_y) const;
  /// What on a sub-board a shot at a point touches, in any row of any wheel.
  ShotContact TouchSubBoard(Vec2 point, float epsilon) const;

  // Coming to rest (parking.cpp).
  Vec2 FindLanding(ShotContact contact, Vec2 point, Vec2 from, Vec2 direction);
  /// The cell where a shot at `point` comes to rest; none on a board that turns or falls when
  /// nothing beside the bubble it touched that it may take is free.
  std::optional<Index> CellFor(const ShotContact& contact, Vec2 point, Beside beside) const;
  /// The free cell of the classic board nearest to a point among those beside some taken cells,
  /// or beside the taken cells beside them, and so on outward.
  std::optional<Index> FreeCellBeside(Cells taken, Vec2 point) const;
  void ParkBubble(Vec2 currentPosition);
  void ParkOnSubBoard(SubBoard& sub_board);
  void Settle(Bubble& shot, Object& parent, Vec2 centre);
  void DiscardShot();
  static void setDeSpawn(Object* subEffect);

  BubbleManager& board_;
  Ref<Object> tuoweiEffect;
  std::optional<Index> park_index;
  Ref<SubBoard> landing_board_;
  int steps_flown_ = 0;
};

}  // namespace tavrinel
