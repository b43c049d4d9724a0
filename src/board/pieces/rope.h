#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

class Line;
class RigidBody;

/// One rope of the hung board: its object's children are the links, the last named "chainlast",
/// and a line is drawn through them.
class UseLineRenderer : public Component {
 public:
  /// The picture that is repeated along the line.
  std::string ropeMaterial;
  /// 0 takes the width of the first link's picture.
  float width = 0;

  /// Stretches the rope straight down to `height` above the origin of `board`, and hangs the board
  /// from it.
  void TieTo(RigidBody& board, float height);

  /// Cuts it: it lets go of the board, fades link by link and is gone.
  void DestroySelf();

 private:
  void Awake() override;
  void Update() override;

  Routine setColor(std::size_t i, float time);

  Ref<Line> lineRend;
  std::vector<Ref<Object>> chains;
};

}  // namespace tavrinel
