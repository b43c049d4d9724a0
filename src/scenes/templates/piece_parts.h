#pragma once

#include "board/grid/catalogue.h"
#include "engine/scene/scene.h"

namespace tavrinel {

/// Registers the template of a type of the catalogue: a bubble that `dress` gives its parts.
void RegisterPiece(BubbleType type, Builder dress);

/// The walls, windmills, bounce boards, energy tubes and lasers.
void RegisterObstacleTemplates();

}  // namespace tavrinel
