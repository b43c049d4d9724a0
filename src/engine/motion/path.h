#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tavrinel {

/// How a path joins its points: by straight lines, or by a smooth curve through them.
enum class PathKind { kLinear, kCatmullRom };

/// A way through one or more points that is travelled at an even speed.
class Path {
 public:
  Path(const std::vector<Vec2>& points, PathKind kind, int steps_per_segment);

  /// The point at a share of the whole length.
  Vec2 At(float share) const;

 private:
  void Append(Vec2 point);

  std::vector<Vec2> points_;
  std::vector<float> distances_;  // from the start to each point
};

}  // namespace tavrinel
