#pragma once

#include <vector>

namespace tavrinel {
class BubbleManager;
class PressArea;
}  // namespace tavrinel

namespace tavrinel::autoplay {

/// Presses the pocket and pulls it all the way for a shot at `angle`; lifting the finger fires.
void PullPocket(const BubbleManager& board, float angle);

/// Every press area that a tap on its middle would reach now.
std::vector<const PressArea*> AreasInReach();

}  // namespace tavrinel::autoplay
