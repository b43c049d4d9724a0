#pragma once

#include "engine/graphics/screen.h"

namespace tavrinel {

/// A scene's hold on the play camera, which is orthographic. When it goes, a play unit is a unit of
/// the screen again.
class Camera : public Component {
 public:
  /// Half the height that it sees.
  void SetSize(float half_height) { screen().SetCameraSize(half_height); }

 private:
  void OnDestroy() override { SetSize(screen().size().y / 2); }
};

}  // namespace tavrinel
