#include "board/pieces/turning_board.h"
#include "board/play/bubble_manager.h"
#include "board/play/flight.h"
#include "board/rules/classic_rules.h"
#include "board/state/game_type.h"
#include "board/state/template_paths.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

/// A shot backs out of a taken cell in steps of this length, and at most this many.
constexpr float kBackStep = 2;
constexpr int kMostBackSteps = 100;

/// Leaves a parked shot with the physics that a bubble of the classic board needs in this level.
void FitForClassicBoard(Object& shot, bool haveScheme) {
  if (!haveScheme) shot.Remove<RigidBody>();
  shot.SetLayer(haveScheme ? G::SchemeParkLayer : G::DefaultLayer);
  auto* collider = shot.Get<CircleCollider>();
  if (IsMonsterGame()) {
    if (!collider) shot.Add<CircleCollider>(20.0f);  // monsters can rest on it
  } else if (collider && !haveScheme) {
    collider->SetEnabled(false);
  }
}

}  // namespace

Vec2 Flight::FindLanding(ShotContact contact, Vec2 point, Vec2 from, Vec2 direction) {
  landing_board_ = contact.sub_board;
  const CellStore& cells = contact.sub_board ? *contact.sub_board->boxGrid : board_._grid;
  park_index = CellFor(contact, point, Beside::kUsual);
  const bool on_turning_board = IsTurningGame() && !contact.sub_board;
  if (park_index && !cells.Get(*park_index)) {
    return on_turning_board ? board_.CellPosition(*park_index) : point;
  }

  const BubbleType shot = board_.queue._shooter->type;
  for (int i = 0; i < kMostBackSteps; ++i) {
    if (Approximately(point.x, from.x) && Approximately(point.y, from.y)) break;
    point -= kBackStep * direction;
    const ShotContact still = IsCollidingOthers(point, collisionEpsilon, shot);
    if (!still) break;
    if (still.sub_board == contact.sub_board) contact = still;
  }
  // Where nothing beside the bubble it touched was free, the way back may have led it beside
  // another; where it has not, the shot may take the cells aslant of an odd row's end too.
  park_index = CellFor(contact, point, Beside::kUsual);
  if (!park_index) park_index = CellFor(contact, point, Beside::kEvery);
  // The way back can end over a cell that the shot flies through: a windmill's, whose arms alone
  // stop it, or a tube's own cells when the tube has bubbles over its top. The shot comes to rest
  // in the nearest free cell beside that cell or beside the bubble it touched.
  const Bubble* in_the_way = park_index ? cells.Get(*park_index) : nullptr;
  if (in_the_way && !contact.sub_board && !IsTurningGame() && !IsBounceBoard(in_the_way->type)) {
    Cells taken{*park_index};
    if (contact) taken.push_back(contact.collider_ball->cell());
    park_index = FreeCellBeside(std::move(taken), point).value_or(*park_index);
  }
  return contact.sub_board || !park_index ? point : board_.CellPosition(*park_index);
}

std::optional<Index> Flight::FreeCellBeside(Cells taken, Vec2 point) const {
  const BubbleGrid& grid = board_._grid;
  Cells seen = taken;
  while (!taken.empty()) {
    std::optional<Index> nearest;
    float least = 0;
    Cells farther;
    for (const Index from : taken) {
      for (const Index cell : Misc::GetNeighbours(from)) {
        if (!board_.rules->IsOnBoard(cell) || std::ranges::find(seen, cell) != seen.end()) continue;
        seen.push_back(cell);
        if (grid.Get(cell)) {
          farther.push_back(cell);
          continue;
        }
        const float distance = SquaredDistance(point, board_.CellPosition(cell));
        if (!nearest || distance < least) {
          nearest = cell;
          least = distance;
        }
      }
    }
    if (nearest) return nearest;
    taken = std::move(farther);
  }
  return std::nullopt;
}

std::optional<Index> Flight::CellFor(const ShotContact& contact, Vec2 point, Beside beside) const {
  if (contact.sub_board) {
    return contact.sub_board->LandingCell(*contact.collider_ball, point, beside);
  }
  if (!IsTurningGame()) return Misc::PositionToIndex(board_._boundRect, point);
  return Misc::PositionToRotalIndex2(*contact.collider_ball, point, board_._grid, board_.squares,
                                     beside);
}

void Flight::ParkBubble(Vec2 currentPosition) {
  if (!park_index) {
    DiscardShot();
    return;
  }
  const Index cell = *park_index;
  const Bubble* in_the_way = board_._grid.Get(cell);
  if (in_the_way && IsBounceBoard(in_the_way->type)) {
    _dx = -_dx;
    _dy = -_dy;
    return;
  }
  if (in_the_way || !board_.rules->IsOnBoard(cell)) {
    DiscardShot();
    return;
  }

  Bubble& shot = *board_.queue._shooter;
  const Vec2 centre = board_.CellPosition(cell);
  FitForClassicBoard(shot.object(), board_.factory.haveScheme);
  Settle(shot, board_.BubbleParent(), centre);
  board_._grid.Set(cell, shot);
  if (IsTurningGame()) {
    board_.links.turning->Rotate(board_.aiming.shoot_point_move(), centre, board_._boundRect,
                                 board_._grid);
  }

  board_.rules->Land(cell, currentPosition);
  board_.scroll.GetMoveDistance();
  EndFlight();
  if (board_.sub_boards.Hanging()) board_.sub_boards.createMesh->GetMaxCol();
}

void Flight::ParkOnSubBoard(SubBoard& sub_board) {
  if (!park_index || sub_board.boxGrid->Get(*park_index)) {
    DiscardShot();
    return;
  }
  const Index cell = *park_index;
  Bubble& shot = *board_.queue._shooter;
  shot.object().Remove<RigidBody>();
  shot.object().Remove<CircleCollider>();
  Settle(shot, *sub_board.BallOfContain, sub_board.squares.GetSquare(cell).position());
  sub_board.boxGrid->Set(cell, shot);
  sub_board.checkBall = shot;
  sub_board.StopBubble();
}

void Flight::Settle(Bubble& shot, Object& parent, Vec2 centre) {
  RemoveTrail();
  shot.isEnergyCollision = shot.isShooter = ball_is_fire = false;
  Object& object = shot.object();
  object.SetInterpolated(false);
  object.SetParent(&parent);
  object.SetPosition(centre).SetSortLayer(std::nullopt);

  const Ref<Object> subEffect = scene().pool(kPooledTag).Spawn(templates::baiquan, centre, &object);
  board_.attempt().Invoke(0.5f, [subEffect] { setDeSpawn(subEffect); });
}

void Flight::DiscardShot() {
  Bubble& shot = *board_.queue._shooter;
  shot.isEnergyCollision = shot.isShooter = false;
  shot.BeginRemove(0.01f, "boom0");
  EndFlight();
}

void Flight::setDeSpawn(Object* subEffect) { Pool::Despawn(subEffect); }

}  // namespace tavrinel
