#pragma once

#include <string>

namespace tavrinel {

/// The emblem of a game type.
std::string GoalPicture(int game_type);
/// The emblem of a level's goal: a rescue shows the animal that the level cages.
std::string GoalPicture(int game_type, int level);

}  // namespace tavrinel
