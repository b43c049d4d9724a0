#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Builds "MainStartScene".
void BuildTitleScene(Object& root);

}  // namespace tavrinel
