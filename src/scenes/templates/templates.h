#pragma once

#include <string>

namespace tavrinel {

/// Registers every template of the game.
void RegisterTemplates();

/// The plain bubble, the squares, the aim dot, the shots pop-up and the rotating board.
void RegisterBoardTemplates();

/// The pieces of the catalogue that have a template, the cloud cover and the rope.
void RegisterPieceTemplates();

/// The monsters, their flying copies and the freed animals.
void RegisterFigureTemplates();

/// The numbered effects and every other look that comes and goes on the board.
void RegisterEffectTemplates();

}  // namespace tavrinel
