#pragma once

#include <glm/common.hpp>

#include "engine/core/math.h"

namespace tavrinel {

/// An upright rectangle, from its lowest to its highest corner.
struct Box {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  /// The box of a size whose `pivot` (0 to 1 on each axis) lies at the origin.
  static Box Around(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    return {-size * pivot, size - size * pivot};
  }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Box Intersection(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  /// The smallest upright box that holds this one after `transform`.
  Box Transformed(const Affine& transform) const {
    const Vec2 half = glm::abs(size()) * 0.5f;
    const Vec2 reach = glm::abs(transform.x_axis) * half.x + glm::abs(transform.y_axis) * half.y;
    const Vec2 middle = transform.Point(centre());
    return {middle - reach, middle + reach};
  }

  bool operator==(const Box&) const = default;
};

}  // namespace tavrinel
