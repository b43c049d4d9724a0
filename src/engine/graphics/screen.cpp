/*
 * Fits the logical screen into the window and converts points between the camera spaces, the
 * window's pixels and the logical screen.
 */
#include "engine/graphics/screen.h"

namespace tavrinel {

void Screen::Resize(int pixel_width, int pixel_height) {
  pixel_size_ = {std::max(pixel_width, 1), std::max(pixel_height, 1)};
  // A window of 1920 by 1080 asks for a height of 445.5 and gets 1320, so the viewport becomes 648
  // by 1080 with its corner at (636, 0).
  size_.y = std::clamp(kScreenWidth * pixel_size_.y / pixel_size_.x, kLeastScreenHeight,
                       kGreatestScreenHeight);
  const float scale = std::min(pixel_size_.x / size_.x, pixel_size_.y / size_.y);
  const Vec2 shown = glm::max(glm::round(size_ * scale), 1.0f);
  const Vec2 corner = glm::floor((pixel_size_ - shown) * 0.5f);
  viewport_ = {corner, corner + shown};
}

Vec2 Screen::Convert(Vec2 point, Space from, Space to) {
  return point * screen().zoom(from) / screen().zoom(to);
}

Affine Screen::ToPixels(Space space) const {
  // The y scale is negated below because pixels count downwards.
  const Vec2 scale = viewport_.size() / size_ * zoom(space);
  return {{scale.x, 0}, {0, -scale.y}, viewport_.centre()};
}

Vec2 Screen::FromPixels(Vec2 pixel) const {
  return ToScreen(Space::kWorld, ToPixels(Space::kWorld).InversePoint(pixel));
}

}  // namespace tavrinel
