#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class PetChickControl;

/// The creatures that live in the play scene's landscape.
void AddElephant(Object& parent);
void AddBee(Object& parent);
void AddOwl(Object& parent);
PetChickControl& AddChick(Object& parent);

}  // namespace tavrinel
