#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Adds the fox cub, waving now and then: 235 tall, with its origin between the feet.
Object& AddWavingFox(Object& parent, Vec2 position = {0, 0}, int order = 0);

/// Adds the animal of a cage of 1, 3 or 7 cells to that cage's bubble, sized and placed to fit it.
Object& AddCagedAnimal(Object& bubble, int cells, int order = 0);

}  // namespace tavrinel
