#include "ui/goal_picture.h"

#include "board/grid/catalogue.h"
#include "board/levels/levels.h"
#include "board/state/game_type.h"

namespace tavrinel {

std::string GoalPicture(int game_type) { return "ui/goals/type" + std::to_string(game_type); }

std::string GoalPicture(int game_type, int level) {
  std::string picture = GoalPicture(game_type);
  if (game_type != kRescue) return picture;
  bool rabbit = false;
  bool puppy = false;
  try {
    const std::optional<LevelHeader> header = ReadLevelHeader(level);
    const std::optional<LevelData> grid =
        header ? ReadLevelGrid(GridResource(level), header->GridRows()) : std::nullopt;
    for (int row = 0; grid && row < grid->lines; ++row) {
      for (int col = 0; col < G::cols; ++col) {
        const std::optional<int> code = grid->Code(row, col);
        rabbit = rabbit || code == kSmallAnimal;
        puppy = puppy || code == kMiddleAnimal;
      }
    }
  } catch (const LevelError&) {
    // A level that cannot be read is not played; its emblem stays the usual one.
  }
  // The small cages hold rabbits and the middle ones puppies.
  return puppy && !rabbit ? picture + "_puppy" : picture;
}

}  // namespace tavrinel
