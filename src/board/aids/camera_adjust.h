#pragma once

#include "board/state/g.h"
#include "engine/scene/object.h"

namespace tavrinel {

/// Fits the camera on its object, and a background picture, to the screen's shape when it starts.
class CameraAdjust : public Component {
 public:
  /// The size that the scene was designed for.
  float width = G::width;
  float height = G::height;
  /// The camera's size on a screen of the design's shape, and its bounds on any other.
  float startFOV = 60;
  float maxFOV = 870;
  float minFOV = 660;
  bool IsSetBg = false;
  Ref<Object> BgTrans;

 private:
  void Start() override;
};

}  // namespace tavrinel
