/*
 * Multiplies the camera's size by the screen's height-to-width ratio over the design's, within its
 * bounds, and enlarges the background for the same mismatch.
 */
#include "board/aids/camera_adjust.h"

#include "engine/graphics/camera.h"

namespace tavrinel {

void CameraAdjust::Start() {
  const float rate1 = height / width;
  const float rate2 = screen().size().y / screen().size().x;
  if (auto* CurrentCamera = object().Get<Camera>()) {
    CurrentCamera->SetSize(std::clamp(startFOV * (rate2 / rate1), minFOV, maxFOV));
  }
  // Larger over smaller is never below 1, so the picture only grows: ratios of 1.5 and 1.8 give
  // 1.2 in either order.
  if (IsSetBg)
    BgTrans->SetScale(BgTrans->scale() * std::max(rate1, rate2) / std::min(rate1, rate2));
}

}  // namespace tavrinel
