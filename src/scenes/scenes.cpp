#include "scenes/scenes.h"

namespace tavrinel {

void RegisterScenes() {}

}  // namespace tavrinel
