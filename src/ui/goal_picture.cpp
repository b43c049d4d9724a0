#include "ui/goal_picture.h"

#include "board/state/game_type.h"

namespace tavrinel {

std::string GoalPicture(int game_type) { return "ui/goals/type" + std::to_string(game_type); }

std::string GoalPicture(int game_type, BubbleType animal) {
  std::string picture = GoalPicture(game_type);
  if (game_type != kRescue) return picture;
  // The small cages hold rabbits, the middle ones puppies and the big ones pandas.
  if (animal == kMiddleAnimal) return picture + "_puppy";
  if (animal == kBigAnimal) return picture + "_panda";
  return picture;
}

}  // namespace tavrinel
