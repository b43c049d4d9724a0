#pragma once

#include <string>

#include "board/grid/catalogue.h"

namespace tavrinel {

/// The emblem of a game type.
std::string GoalPicture(int game_type);
/// The emblem of a level's goal: a rescue shows `animal`, the one that the level shows first.
std::string GoalPicture(int game_type, BubbleType animal);

}  // namespace tavrinel
