/*
 * Turns what a player wants into touches: it converts world positions to screen ones for the
 * robot's finger, and finds which areas a tap can reach.
 */
#include "autoplay/hand.h"

#include "board/play/bubble_manager.h"
#include "board/play/launcher.h"
#include "engine/graphics/screen.h"
#include "engine/robot/robot.h"
#include "engine/widgets/press_area.h"

namespace tavrinel::autoplay {

void PullPocket(const BubbleManager& board, float angle) {
  const Vec2 rest = board.flight.GetShooterPosition();
  robot::Press(screen().ToScreen(Space::kWorld, rest));
  // The pull goes against the direction of the shot, and twice the longest pull makes sure of full
  // stretch.
  const Vec2 pulled = rest - Direction(angle) * (2 * ProjectileDragging::kLongestPull);
  robot::MoveTo(screen().ToScreen(Space::kWorld, pulled));
}

std::vector<const PressArea*> AreasInReach() {
  std::vector<const PressArea*> areas;
  for (const PressArea* area : pointer().areas()) {
    if (pointer().AreaAt(robot::CentreOf(*area)) == area) areas.push_back(area);
  }
  return areas;
}

}  // namespace tavrinel::autoplay
