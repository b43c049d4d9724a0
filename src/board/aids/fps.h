#pragma once

#include "engine/widgets/label.h"

namespace tavrinel {

/// Shows the frames drawn per second of real time.
class FPS : public Component {
 public:
  float updateInterval = 0.5f;

  explicit FPS(Label& label) : FpsText(label) {}

 private:
  void Start() override;
  void BeforeDraw() override;

  Ref<Label> FpsText;
  double lastInterval = 0;
  int frames = 0;
};

}  // namespace tavrinel
