#pragma once

#include "autoplay/sight.h"

namespace tavrinel::autoplay {

struct Aim {
  float angle = 90;
  /// The waiting bubble is to be fired, not the loaded one.
  bool swap = false;
};

/// The best shot for a steady hand, counting what it leaves for the next.
Aim BestAim(const Sight& sight);

/// The shot that looks best to a novice, who never swaps and whose hand errs by up to so many
/// degrees.
Aim ObviousAim(const Sight& sight, float error);

}  // namespace tavrinel::autoplay
