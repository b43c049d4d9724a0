#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tavrinel {

inline constexpr int kMapSections = 50;
inline constexpr Vec2 kSectionSize{480, 800};

/// The road through one section, about the section's centre. It runs straight up through the
/// middle of both ends, so that any two sections join.
struct Route {
  explicit Route(int section);

  /// Evenly spaced, from the bottom up.
  std::vector<Vec2> road;
  /// Where the ten level buttons stand.
  std::vector<Vec2> stops;
};

/// The picture of the map marker: a pin whose round head holds a face.
inline constexpr Vec2 kMarkerSize{76, 92};

/// How far the marker leans on each of a section's buttons, for `butttonAnimation::markerLean`.
/// It stands upright where it can, and else leans as little as it must to hide no other button's
/// number, while its point stays on its own button.
std::vector<float> MarkerLeans(int section);

}  // namespace tavrinel
