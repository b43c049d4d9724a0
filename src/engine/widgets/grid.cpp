/*
 * Places the active children that are not doomed: with three columns, the fifth goes to column 1,
 * one row down.
 */
#include "engine/widgets/grid.h"

#include "engine/scene/object.h"

namespace tavrinel {

void Grid::Reposition() {
  int index = 0;
  for (const auto& child : object().children()) {
    if (!child->active() || child->doomed()) continue;
    child->SetLocalPosition(cell_ * Vec2(glm::ivec2{index % columns_, -(index / columns_)}));
    ++index;
  }
}

}  // namespace tavrinel
