#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Paints a section of the map: ground, road, and what stands beside it. A section always comes out
/// the same, and unlike any other.
void BuildMapScenery(Object& scenery, int section);

}  // namespace tavrinel
