#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Registers the template of every effect number of `G`.
void RegisterNumberedEffects();

/// Sets off a numbered effect as a part of `parent`, `delay` seconds from now.
void AddEffect(Object& parent, int number, Vec2 position, float delay);

}  // namespace tavrinel
