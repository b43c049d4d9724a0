#pragma once

namespace tavrinel {

/// Registers the three scenes and every template with the running engine.
void RegisterScenes();

}  // namespace tavrinel
