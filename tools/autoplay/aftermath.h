#pragma once

#include "autoplay/sight.h"

namespace tavrinel::autoplay {

/// What a player who knows the rules expects of a landing. Chance, such as a cloud's hop, is left
/// out.
struct Aftermath {
  Filling filling;
  /// The size of the match; 0 if there is none.
  int matched = 0;
  int dropped = 0;
  int shots_gained = 0;
  /// Snow cracked and clouds chased off.
  int chipped = 0;
};

/// A novice does not notice what a shot will bring down.
enum class Eye { kNovice, kExpert };

Aftermath Imagine(const BoardSight& board, const Filling& before, Spot landing, BubbleType shot,
                  Eye eye = Eye::kExpert);

}  // namespace tavrinel::autoplay
