#pragma once

#include "board/state/commondata.h"
#include "engine/scene/component.h"

namespace tavrinel {

/// Chooses the level to play, in place of the map.
class InputLevel : public Component {
 public:
  int Level;

  explicit InputLevel(int level = 1) : Level(level) {}

 private:
  void Awake() override { Commondata::level_number = Level; }
};

}  // namespace tavrinel
