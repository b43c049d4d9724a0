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

}  // namespace tavrinel
