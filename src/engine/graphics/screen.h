#pragma once

#include "engine/graphics/box.h"
#include "engine/scene/object.h"

namespace tavrinel {

inline constexpr float kScreenWidth = 792;
inline constexpr float kLeastScreenHeight = 1320;
inline constexpr float kGreatestScreenHeight = 1740;
inline constexpr float kInterfaceWidth = 480;
/// Play units in one interface unit.
inline constexpr float kPlayUnitsPerInterfaceUnit = kScreenWidth / kInterfaceWidth;

/// The logical screen (792 wide, origin bottom left), its place in the window, and the two cameras
/// that look at it. Both cameras are centred on the origin of their space, with y up.
class Screen {
 public:
  /// Fits the logical screen into a window of that many pixels.
  void Resize(int pixel_width, int pixel_height);

  /// 792 by 1320 to 1740.
  Vec2 size() const { return size_; }
  /// Has the play camera see this far above and below its centre, on the screen as it is now.
  void SetCameraSize(float half_height) { world_zoom_ = size_.y / (2 * half_height); }
  /// What a camera sees, in the units of its space.
  Box view(Space space) const { return Box::Around(size_ / zoom(space)); }

  Vec2 ToScreen(Space space, Vec2 point) const { return point * zoom(space) + size_ * 0.5f; }
  Vec2 FromScreen(Space space, Vec2 point) const { return (point - size_ * 0.5f) / zoom(space); }
  /// The point of space `to` that is seen in the same place as `point` of space `from`.
  static Vec2 Convert(Vec2 point, Space from, Space to);
  /// Where an object is on the logical screen.
  Vec2 PlaceOf(const Object& object) const { return ToScreen(object.space(), object.position()); }

  // The window's pixels: origin top left, y down.

  Vec2 pixel_size() const { return pixel_size_; }
  /// The pixels that show the logical screen; the rest are bars.
  const Box& viewport() const { return viewport_; }
  /// Pixels to a play unit.
  float density() const { return viewport_.size().x / kScreenWidth; }
  Affine ToPixels(Space space) const;
  Vec2 FromPixels(Vec2 pixel) const;

 private:
  float zoom(Space space) const {
    return space == Space::kWorld ? world_zoom_ : kPlayUnitsPerInterfaceUnit;
  }

  float world_zoom_ = 1;
  Vec2 size_{kScreenWidth, kLeastScreenHeight};
  Vec2 pixel_size_{480, 800};
  Box viewport_{{0, 0}, {480, 800}};
};

Screen& screen();

}  // namespace tavrinel
