/*
 * Picks a sentence by the feat's number, so the sentences must keep the order of `Feat`:
 * `kThreeStars` with 15 gives "Earn 3 stars in level 15".
 */
#include "services/play_games/achievements.h"

#include <fmt/core.h>

namespace tavrinel {

std::string Achievement::Description() const {
  constexpr std::array kByFeat{
      "Pass level {}",  "Collect {} stars", "Earn 3 stars in level {}", "Use {} rainbow bubbles",
      "Use {} rockets", "Swap {} bubbles",  "Shoot {} bubbles",         "Make {} streaks of five",
  };
  return fmt::format(fmt::runtime(kByFeat.at(static_cast<std::size_t>(feat))), goal);
}

}  // namespace tavrinel
