#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tavrinel {

class Sprite;

/// A splatter of colour that a popped bubble leaves on the background.
class SplashEffect : public Component {
 public:
  float MinScale = 1;
  float MaxScale = 1.4f;
  float MinIntensity = 0.8f;
  float MaxIntensity = 1;
  float MinAlpha = 0.8f;
  float MaxAlpha = 1;
  float MinAngle = -90;
  float MaxAngle = 90;

  explicit SplashEffect(Sprite& sprite) : render(sprite) {}

  /// Gives it a picture, a size, shade and angle of its own, and lets it fade.
  void SetState(std::string_view sp, Color spColor);

 private:
  Sprite& render;
};

}  // namespace tavrinel
