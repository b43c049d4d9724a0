/*
 * Follows one shot through a Sight, step by step, until it rests, is burnt, falls away or has
 * flown too long. Follow moves it with Advance, then tries Park, PassBarriers and RideTube in that
 * order, so a bubble touched in a step counts before a barrier met in the same step. These methods
 * share the position and the direction. Each Forecast builds a new Shot, so calls do not affect
 * one another.
 */
#include "autoplay/trajectory.h"

#include <optional>

#include "board/play/flight.h"
#include "board/play/launcher.h"
#include "board/state/game_type.h"
#include "engine/core/clock.h"

namespace tavrinel::autoplay {
namespace {

constexpr float kTouch = 2 * G::radius * Flight::collisionEpsilon;
/// A shot that flies for longer is not worth following.
constexpr int kMostSteps = 90;
constexpr int kStridesPerStep = 8;
/// How long a shot that leaves a tube ignores the tube's cells, in steps.
constexpr int kTubeSteps = 5;

/// Rounds down anything that is not far outside the screen, and faster than `std::floor`.
int Floor(float value) { return static_cast<int>(value + 1024) - 1024; }

/// The bubble that a shot at `point` touches: the lowest, and of two the left one.
std::optional<Index> Touched(const BoardSight& board, Vec2 point) {
  const Vec2 offset = point - board.frame.origin;
  const Vec2 local{glm::dot(offset, board.frame.x_axis), glm::dot(offset, board.frame.y_axis)};
  // Rows count downward while y grows upward: a y of -1.5 row heights gives 1, so row 2 is tried
  // first, then row 1.
  const int above = Floor(-local.y / kRowHeight);
  for (const int row : {above + 1, above}) {
    // Odd rows sit half a bubble to the right. At x = 5 radii both kinds of row offer columns 2
    // and 3, with centres at 4 and 6 radii in an even row, at 5 and 7 in an odd one.
    const int left = Floor(local.x / (2 * G::radius) - ((row & 1) != 0 ? 0.5f : 0));
    for (const Index cell : {Index{row, left}, Index{row, left + 1}}) {
      if (CellSet::Holds(cell) && board.solid.Has(CellSet::SpotOf(cell)) &&
          SquaredDistance(local, BoardSight::InPlane(cell)) <= kTouch * kTouch) {
        return cell;
      }
    }
  }
  return std::nullopt;
}

/// One shot, followed step by step as the game moves it.
class Shot {
 public:
  Shot(const Sight& sight, float angle)
      : sight_(sight),
        classic_(sight.boards.front()),
        direction_(Direction(angle)),
        position_(sight.launcher - direction_ * ProjectileDragging::kLongestPull),
        leg_start_(sight.launcher) {}

  Trajectory Follow() {
    const float too_high = classic_.turns() || !classic_.solid
                               ? sight_.bounds.top() + 2 * G::radius
                               : classic_.Centre(classic_.solid.First()).y;
    // Rebound adds a step of its own, so a step with a bounce counts twice toward the limit.
    for (; step_ < kMostSteps && position_.y < too_high; ++step_) {
      const Vec2 from = position_;
      const bool at_ceiling = Advance();
      if (position_.y < sight_.launcher.y - 4 * G::radius) break;
      if (at_ceiling) return {ParkOnClassic(), deflections_};
      if (const std::optional<Landing> landing = Park()) return {*landing, deflections_};
      if (!PassBarriers(from)) break;
      RideTube();
    }
    return {{}, deflections_};
  }

 private:
  /// Moves on by one step, and tells whether that has brought it to the ceiling.
  bool Advance() {
    const LBRect& bounds = sight_.bounds;
    const Vec2 from = position_;
    position_ += G::bubbleSpeed * direction_;
    const float x = std::clamp(position_.x, bounds.left() + G::radius, bounds.right() - G::radius);
    // The exchange stores the clamped x and hands back the old one; a difference means a wall was
    // hit. With the left limit at 20, a shot that gets to 10 is put at 20 and turned round.
    if (std::exchange(position_.x, x) != x) {
      direction_.x = -direction_.x;
      leg_start_ = from;
    }
    if (!classic_.turns()) {
      const float ceiling = bounds.top() - G::radius;
      return std::exchange(position_.y, std::min(position_.y, ceiling)) > ceiling;
    }
    if (position_.y > (GameTypeIs(kTurningEnergy) ? Flight::kEnergyRoof : bounds.top())) {
      direction_.y = -direction_.y;
      leg_start_ = from;
    }
    return false;
  }

  std::optional<Landing> Park() {
    for (int i = 0; i < std::ssize(sight_.boards); ++i) {
      const BoardSight& board = sight_.boards[i];
      if (position_.y < board.underside - kTouch) continue;
      const std::optional<Index> hit = Touched(board, position_);
      if (!hit) continue;
      if (step_ < in_tube_until_ && IsEnergyTrack(board.types[CellSet::SpotOf(*hit)])) continue;
      return board.kind == BoardSight::Kind::kClassic ? ParkOnClassic() : ParkBeside(i, *hit);
    }
    return std::nullopt;
  }

  // Takes the cell under the shot if it is free. Otherwise the shot backs off, two units at a
  // time, until it touches no bubble, and the cell there is tried once; if that fails too, the
  // shot is lost.
  Landing ParkOnClassic() {
    const auto free_cell = [this] {
      Index cell = Misc::PositionToIndex(sight_.bounds, position_);
      cell.row -= classic_.first_row;
      const Spot spot = CellSet::SpotOf(cell);
      return CellSet::Holds(cell) && !classic_.filling.occupied.Has(spot) ? Landing{0, spot}
                                                                          : Landing{};
    };
    if (const Landing landing = free_cell(); !landing.lost()) return landing;
    do {
      position_ -= 2.0f * direction_;
    } while (Touched(classic_, position_));
    return free_cell();
  }

  // Picks the free neighbour of the touched bubble whose centre is closest to the shot. On a tie
  // the earlier one stays, and with no free neighbour the shot is lost.
  Landing ParkBeside(int place, Index hit) const {
    const BoardSight& board = sight_.boards[place];
    Landing landing;
    float least = 1e8f;
    for (const Index cell : Misc::GetNeighbours(hit)) {
      const Spot spot = CellSet::SpotOf(cell);
      if (!CellSet::Holds(cell) || !board.cells.Has(spot) || board.filling.occupied.Has(spot))
        continue;
      const float distance = SquaredDistance(position_, board.Centre(spot));
      if (distance >= least) continue;
      least = distance;
      landing = {place, spot};
    }
    return landing;
  }

  bool Ignores(const Barrier& barrier) const {
    return (IsWindmill(barrier.piece) && sight_.shot == kRangeShot) ||
           (IsBounceBoard(barrier.piece) && BreaksBounceBoards(sight_.shot));
  }

  /// Throws the shot back from the first barrier on its last step; false if it is burnt.
  bool PassBarriers(Vec2 from) {
    const Vec2 to = position_;
    for (const Barrier& barrier : sight_.barriers) {
      const float near = barrier.extent + Flight::kShotRadius + G::bubbleSpeed;
      if (SquaredDistance(to, barrier.origin) > near * near || Ignores(barrier)) continue;
      // The barrier is held in one pose for the whole step: at step_ 3, the one its spin brings it
      // to after 5 fixed steps.
      const float seconds = static_cast<float>(step_ + 2) * kFixedStep;
      if (glm::distance(to, barrier.Nearest(to, seconds)) > Flight::kShotRadius + G::bubbleSpeed)
        continue;
      for (int stride = 1; stride <= kStridesPerStep; ++stride) {
        const Vec2 place = glm::mix(from, to, static_cast<float>(stride) / kStridesPerStep);
        const Vec2 surface = barrier.Nearest(place, seconds);
        if (glm::distance(place, surface) > Flight::kShotRadius + 1) continue;
        if (barrier.burns) return false;
        // A shot already heading away is let go, or the barrier that has just thrown it back could
        // catch it again. Burning is tested before this, whatever the direction.
        if (glm::dot(direction_, place - surface) >= 0) continue;
        Rebound(place, surface);
        return true;
      }
    }
    return true;
  }

  void Rebound(Vec2 place, Vec2 surface) {
    const Vec2 normal = glm::normalize(place - surface);
    Vec2 leg = surface - leg_start_;
    // The whole leg gives the incoming way, unless it does not run into the surface. A leg of (3,
    // -4) on the normal (0, 1) leaves as (0.6, 0.8).
    if (glm::dot(leg, normal) >= 0) leg = direction_;
    direction_ = glm::normalize(glm::reflect(leg, normal));
    position_ = leg_start_ = place;
    ++step_;
    ++deflections_;
  }

  void RideTube() {
    for (const Tube& tube : sight_.tubes) {
      if (glm::distance(position_, tube.mouth) > tube.reach + Flight::kShotRadius) continue;
      position_ = tube.exit;
      direction_ = tube.direction;
      // For a tube entered at step_ 10 this is 16, so Park ignores energy tracks in steps 11 to
      // 15.
      in_tube_until_ = step_ + 1 + kTubeSteps;
      ++deflections_;
      return;
    }
  }

  const Sight& sight_;
  const BoardSight& classic_;
  Vec2 direction_;
  Vec2 position_;
  Vec2 leg_start_;
  int step_ = 0;
  int in_tube_until_ = 0;
  int deflections_ = 0;
};

}  // namespace

Trajectory Forecast(const Sight& sight, float angle) { return Shot(sight, angle).Follow(); }

}  // namespace tavrinel::autoplay
