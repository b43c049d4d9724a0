/*
 * Turns the live board into a snapshot of sets and shapes on which shots can be worked out without
 * touching the game. Look reads the launcher and the queue, then has LookAtBoard handle the
 * classic board, the hung one and the wheels within reach. LookAtBoard settles the frame and the
 * cells before it visits the bubbles, since NoteBubble and NoteObstacle measure with them.
 * Barriers and tubes of all boards are gathered in the Sight itself.
 */
#include "autoplay/sight.h"

#include "board/pieces/layers.h"
#include "board/pieces/obstacles.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"

namespace tavrinel::autoplay {
namespace {

using Kind = BoardSight::Kind;

/// The rows kept free below the deepest bubble, for this shot and the next.
constexpr int kSpareRows = 2;
constexpr int kLastWheelRow = 10;

// Depends on the order of the enum: a type placed between kRangeBomb and kLightning counts as
// touchy without a change here.
bool IsTouchy(BubbleType type) {
  return type == kVortex || (type >= kRangeBomb && type <= kLightning) || IsCloud(type);
}

bool ActsByTouch(BubbleType type) {
  return IsScheme(type) || IsWindmillCentre(type) || IsBounceBoard(type) || IsEnergyTube(type) ||
         IsLaserEmitter(type);
}

Barrier BarrierOf(const Collider& collider, BubbleType piece) {
  const Object& object = collider.object();
  Barrier barrier{.corners = collider.corners(),
                  .rounding = collider.radius(),
                  .origin = object.position(),
                  .rotation = object.rotation(),
                  .spin = IsWindmillCentre(piece) ? WindmillControl::kSpin : 0,
                  .burns = object.layer() == kLaserLayer,
                  .piece = piece};
  // A collider without corners gets one at zero, which the loop below moves to the offset. Nearest
  // starts from the last corner, so the list must never be empty.
  if (barrier.corners.empty()) barrier.corners.emplace_back(0, 0);
  for (Vec2& corner : barrier.corners) {
    corner += collider.offset();
    barrier.extent = std::max(barrier.extent, glm::length(corner) + barrier.rounding);
  }
  return barrier;
}

void NoteThorns(const Barrier& thorns, Spot wall, BoardSight& board) {
  (CellSet::Of(wall).Beside() & board.cells).ForEach([&](Spot spot) {
    const Vec2 centre = board.Centre(spot);
    if (glm::distance(thorns.Nearest(centre, 0), centre) < Flight::kShotRadius)
      board.thorny.Add(spot);
  });
}

/// Notes the parts of the piece at `spot` that act on a flying shot.
void NoteObstacle(const Object& part, Spot spot, BoardSight& board, Sight& sight) {
  if (!part.shown()) return;
  if (const auto* collider = part.Get<Collider>(); collider && collider->running()) {
    const int layer = part.layer();
    const Barrier barrier = BarrierOf(*collider, board.types[spot]);
    if (layer == G::SchemeLayer) NoteThorns(barrier, spot, board);
    if (layer == kReflectorLayer || layer == kLaserLayer) sight.barriers.push_back(barrier);
  }
  if (const auto* tube = part.Get<EnergyMoveControl>()) {
    sight.tubes.push_back({part.position(), tube->Size, tube->Exit(), tube->ExitDirection()});
  }
  for (const auto& child : part.children()) NoteObstacle(*child, spot, board, sight);
}

void NoteBubble(const Bubble& bubble, Spot spot, BoardSight& board, Sight& sight) {
  const BubbleType type = board.types[spot] = bubble.type;
  const bool classic = board.kind == Kind::kClassic || board.kind == Kind::kTurning;
  board.filling.occupied.Add(spot);
  // On the classic and turning boards, schemes, windmills and bounce boards fill their cell
  // without stopping a shot there as a bubble would.
  if (!classic || !(IsScheme(type) || IsWindmill(type) || IsBounceBoard(type)))
    board.solid.Add(spot);
  if (IsMonsterGame() && bubble.object().Get<CircleCollider>()) board.supports.Add(spot);
  if (IsBoardColor(type)) return board.filling.colors[type - Color1].Add(spot);

  board.filling.pieces.Add(spot);
  // A rope counts both as a piece and as a colour: Color81 + 2 joins colors[2], just as Color1 + 2
  // does.
  if (classic && IsRope(type) && type - Color81 < kColors)
    board.filling.colors[type - Color81].Add(spot);
  if (IsWrapped(type) || type == kColorChanger) board.dormant.Add(spot);
  if (IsTouchy(type)) board.touchy.Add(spot);
  if (type == kSnow && bubble.current_level > 1) board.thick.Add(spot);
  if (ActsByTouch(type)) NoteObstacle(bubble.object(), spot, board, sight);
}

CellSet AnchorsOf(const BoardSight& board) {
  if (board.turns()) return CellSet::Of(CellSet::SpotOf(kPivotCell));
  // Row 0 here is the hung board's real top only if no rows were cut off; otherwise the whole row
  // stands in for what lies above.
  const bool by_one_cell = board.kind == Kind::kHung && board.first_row == 0;
  return by_one_cell ? CellSet::Of(CellSet::SpotOf({0, G::cols / 2})) : CellSet::Rows(0, 0);
}

template <class CellPosition>
void LookAtBoard(Kind kind, const CellStore& store, const CellPosition& position_of, Sight& sight) {
  BoardSight& board = sight.boards.emplace_back();
  board.kind = kind;
  // An even row, so that odd rows stay odd.
  board.first_row = std::max(store.MaxRow() + kSpareRows + 2 - CellSet::kRows, 0) & ~1;
  const Vec2 origin = position_of(Index{board.first_row, 0});
  // Taken from the two ends of a row, so that a tilted board gets a tilted frame.
  const Vec2 along = glm::normalize(position_of(Index{board.first_row, G::cols - 1}) - origin);
  board.frame = {along, {-along.y, along.x}, origin};
  board.cells = CellSet::Rows(0, board.turns() ? kLastWheelRow : CellSet::kRows);
  board.anchors = AnchorsOf(board);
  if (board.turns()) board.pivot = board.anchors;

  // At most kRows - 3: first_row is no less than MaxRow + 4 - kRows, less 1 for the rounding to an
  // even row. The two spare rows below therefore still fit.
  const int deepest = store.MaxRow() - board.first_row;
  for (int row = 0; row <= deepest; ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      const Bubble* bubble = store.Get(row + board.first_row, cell.col);
      if (bubble) NoteBubble(*bubble, CellSet::SpotOf(cell), board, sight);
    }
  }
  // Bubbles more than kReach rows above the deepest stay occupied but are no longer tested for a
  // touch. If none is left, underside keeps its huge start value and Park skips the board.
  board.solid = board.solid & CellSet::Rows(deepest - CellStore::kReach, deepest);
  board.solid.ForEach(
      [&](Spot spot) { board.underside = std::min(board.underside, board.Centre(spot).y); });
}

void LookAtSubBoard(Kind kind, const SubBoard& sub_board, Sight& sight) {
  const auto position_of = [&](Index cell) { return sub_board.squares.GetSquare(cell).position(); };
  LookAtBoard(kind, *sub_board.boxGrid, position_of, sight);
}

}  // namespace

// Turns the frame ahead by the spin, 30 degrees for 60 a second over half a second, then compares
// the closest points of all edges within that frame.
Vec2 Barrier::Nearest(Vec2 point, float seconds) const {
  const Vec2 along = Direction(rotation + spin * seconds);
  const Affine frame{along, {-along.y, along.x}, origin};
  const Vec2 local = frame.InversePoint(point);
  Vec2 nearest = corners.back();
  Vec2 from = corners.back();
  for (const Vec2& to : corners) {
    const Vec2 edge = to - from;
    // For the edge (0, 0) to (10, 0) and the point (4, 3) the share is 40 / 100, so the foot is
    // (4, 0). The lower limit of 1 avoids dividing by zero for a single corner, whose edge has no
    // length.
    const float share = glm::dot(local - from, edge) / std::max(glm::dot(edge, edge), 1.0f);
    const Vec2 foot = from + edge * std::clamp(share, 0.0f, 1.0f);
    if (SquaredDistance(foot, local) < SquaredDistance(nearest, local)) nearest = foot;
    from = to;
  }
  // A point that coincides with the nearest one gives no direction to normalize, so it gets no
  // rounding.
  if (rounding > 0 && nearest != local) nearest += glm::normalize(local - nearest) * rounding;
  return frame.Point(nearest);
}

bool Sight::moving() const {
  // Only the first board can be classic, so a look at the last one also finds any sub-board.
  return boards.back().kind != Kind::kClassic ||
         std::ranges::any_of(barriers, [](const Barrier& barrier) { return barrier.spin != 0; });
}

Sight Look(const BubbleManager& board) {
  const ShooterQueue& queue = board.queue;
  Sight sight{.bounds = board._boundRect,
              .launcher = board.flight.GetShooterPosition(),
              .danger = board.links.underPressTrans->position().y,
              .shot = queue._shooter ? queue._shooter->type : None,
              .streak = Commondata::Combo_number,
              .missing = board.referee.Target_quantity - board.referee.Target_current_number};
  if (queue._next && !IsSpecialShot(sight.shot)) sight.waiting = queue._next->type;

  const SubBoards& sub_boards = board.sub_boards;
  sight.boards.reserve(2 + sub_boards.moveList.size());
  LookAtBoard(
      IsTurningGame() ? Kind::kTurning : Kind::kClassic, board._grid,
      [&](Index cell) { return board.CellPosition(cell); }, sight);
  if (sub_boards.Hanging()) LookAtSubBoard(Kind::kHung, *sub_boards.createMesh, sight);
  for (auto slot = sub_boards.moveList.rbegin(); slot != sub_boards.moveList.rend(); ++slot) {
    const bool in_reach = slot->row >= std::max(board._grid.MaxRow() - CellStore::kReach, 0);
    if (in_reach) LookAtSubBoard(Kind::kWheel, *slot->control, sight);
  }
  for (const Bubble* monster : board.ball_monster_list) {
    if (monster && !monster->isColliderRanged) sight.monsters.push_back(monster->position());
  }
  return sight;
}

}  // namespace tavrinel::autoplay
