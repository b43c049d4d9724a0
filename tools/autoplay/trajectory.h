#pragma once

#include "autoplay/sight.h"

namespace tavrinel::autoplay {

/// Where a shot comes to rest.
struct Landing {
  /// The place of its board in the sight; -1 for a shot that is lost.
  int board = -1;
  Spot spot = 0;

  bool lost() const { return board < 0; }
  bool operator==(const Landing&) const = default;
};

struct Trajectory {
  Landing landing;
  /// How often obstacles throw it back or carry it; each makes the forecast less sure.
  int deflections = 0;
};

/// Works out the way of the loaded shot, fired from a full pull.
Trajectory Forecast(const Sight& sight, float angle);

}  // namespace tavrinel::autoplay
