#include "board/aids/camera_adjust.h"

#include "engine/graphics/screen.h"

namespace tavrinel {

void CameraAdjust::Start() {
  const float rate1 = height / width;
  const float rate2 = screen().size().y / screen().size().x;
  fitted_size_ = startFOV * rate2 / rate1;
  if (orthographic) fitted_size_ = std::clamp(fitted_size_, minFOV, maxFOV);
  if (IsSetBg) BgTrans->SetScale(BgTrans->scale() * std::max(rate1, rate2) / std::min(rate1, rate2));
}

}  // namespace tavrinel
