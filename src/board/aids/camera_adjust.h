#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Fits a camera's reach and a background picture to the screen's shape when it starts.
class CameraAdjust : public Component {
 public:
  /// The size that the scene was designed for.
  float width = 480;
  float height = 800;
  bool orthographic = true;
  /// The camera's size, or field of view, on a screen of the design's shape.
  float startFOV = 60;
  /// The bounds of an orthographic camera's size.
  float maxFOV = 870;
  float minFOV = 660;
  bool IsSetBg = false;
  Ref<Object> BgTrans;

  /// The half-height, or the field of view, that fits the screen.
  float fitted_size() const { return fitted_size_; }

 private:
  void Start() override;

  float fitted_size_ = 0;
};

}  // namespace tavrinel
