#pragma once

#include "app/options.h"

namespace tavrinel {

/// Sets the game up in the running engine: its scenes, its services under the settings in force,
/// and the first scene, which opens with the next frame.
void StartGame(const Options& options);

/// Does what the options ask for and gives the exit status. What stops the start is thrown.
int RunGame(const Options& options);

}  // namespace tavrinel
