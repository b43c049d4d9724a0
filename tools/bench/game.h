#pragma once

#include <functional>
#include <memory>

#include "autoplay/report.h"
#include "bench/timing.h"
#include "engine/engine.h"

namespace tavrinel::bench {

/// The frames of one level, without the player's thinking.
struct TimedPlay {
  autoplay::Result result;
  /// From the first aim to the decision.
  Timings play;
  /// From a win to its panel: the fall of what is left, and of the spare shots.
  Timings fall;
};

/// The whole game with its services, as a new player has it, before its first scene.
std::unique_ptr<Engine> NewGame(const EngineOptions& options = {});

/// Builds a scene and runs its first frame.
void OpenScene(const char* name);
void OpenLevel(int level);

/// Has the skilled player play the open level; `also` is done in every frame, and counts with it.
TimedPlay PlayTimed(const std::function<void()>& also = {});

}  // namespace tavrinel::bench
