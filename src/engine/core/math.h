#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace tavrinel {

/// A point or a direction; y points up.
using Vec2 = glm::vec2;

inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kRadiansToDegrees = 57.29578f;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// The colour written as 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  bool operator==(const Color&) const = default;
};

/// The unit vector at `degrees` counterclockwise from the x axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

/// The angle of `v` in degrees, from -180 to 180.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadiansToDegrees; }

inline float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

/// Equality within the rounding of single precision.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

/// Scales, turns and moves points of one coordinate system into another.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{0, 0};

  Vec2 Vector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }

  /// The point that `Point` maps to `p`; zero where the scale is zero.
  Vec2 InversePoint(Vec2 p) const {
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    if (determinant == 0) return {0, 0};
    const Vec2 d = p - origin;
    return Vec2{d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y} / determinant;
  }

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.x_axis), outer.Vector(inner.y_axis), outer.Point(inner.origin)};
  }
};

}  // namespace tavrinel
