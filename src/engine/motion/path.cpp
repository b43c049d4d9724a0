/*
 * Flattens a curve into points with their running distance from the start, then finds a place by
 * distance, so that speed is even however the points are spaced.
 */
#include "engine/motion/path.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace tavrinel {

Path::Path(const std::vector<Vec2>& points, PathKind kind, int steps_per_segment) {
  const int steps = kind == PathKind::kLinear ? 1 : steps_per_segment;
  // Needs at least one point; a single one makes a path that stays there.
  const std::size_t last = points.size() - 1;
  Append(points.front());
  for (std::size_t i = 0; i < last; ++i) {
    const Vec2 before = points[i == 0 ? 0 : i - 1];
    const Vec2 after = points[std::min(i + 2, last)];
    // With 4 steps this adds points at 0.25, 0.5 and 0.75; with 1, none.
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      Append(glm::catmullRom(before, points[i], points[i + 1], after, t));
    }
    Append(points[i + 1]);
  }
}

Vec2 Path::At(float share) const {
  const float distance = std::max(share, 0.0f) * distances_.back();
  // Distances 0, 3 and 7 at share 0.5 give 3.5, so i is 2 and the blend 0.125. Taking the first
  // strictly greater entry passes over repeated points, so the divisor is not zero.
  const auto next = std::ranges::upper_bound(distances_, distance);
  if (next == distances_.end()) return points_.back();
  const auto i = static_cast<std::size_t>(next - distances_.begin());
  return glm::mix(points_[i - 1], points_[i],
                  (distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]));
}

void Path::Append(Vec2 point) {
  distances_.push_back(points_.empty() ? 0
                                       : distances_.back() + glm::distance(points_.back(), point));
  points_.push_back(point);
}

}  // namespace tavrinel
