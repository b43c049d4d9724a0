/*
 * Restores static game state: `Commondata` gets a fresh state, then the enrolled restorers run in
 * the order they were registered.
 */
#include "board/state/reset.h"

#include <vector>

#include "board/state/commondata.h"
#include "board/state/g.h"

namespace tavrinel {
namespace {

std::vector<std::function<void()>>& Restorers() {
  // Made on first use, so file-scope objects in other sources can enrol before this file's own
  // statics exist.
  static std::vector<std::function<void()>> restorers;
  return restorers;
}

const ResetWithGame kTuning(G::rows, G::rowsInData, G::moverows, G::movecols, G::rowsMoveData,
                            G::_shoot_point, G::ball_can_move);

}  // namespace

void ResetWithGame::Register(std::function<void()> restore) {
  Restorers().push_back(std::move(restore));
}

void ResetGameState() {
  Commondata::state = {};
  for (const auto& restore : Restorers()) restore();
}

}  // namespace tavrinel
