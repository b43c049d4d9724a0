#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Destroys its object some seconds after it starts.
class destroyByTime : public Component {
 public:
  explicit destroyByTime(float seconds = 2) : desTime(seconds) {}

 private:
  void Start() override { object().DestroyAfter(desTime); }

  float desTime;
};

}  // namespace tavrinel
