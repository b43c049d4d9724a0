#pragma once

namespace tavrinel {

/// Registers the play scene's backgrounds, by day and by night.
void RegisterLandscapes();

}  // namespace tavrinel
