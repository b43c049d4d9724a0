#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Builds "MainMenuScene": the level map and everything around it.
void BuildMenuScene(Object& root);

/// Registers the templates that the menu scene makes as it goes.
void RegisterMenuTemplates();

}  // namespace tavrinel
