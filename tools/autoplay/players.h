#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "autoplay/moves.h"

namespace tavrinel {
class BubbleManager;
}

namespace tavrinel::autoplay {

enum class Skill { kSkilled, kCasual, kRandom };

/// Someone at the slingshot. A player acts by touches alone.
class Player {
 public:
  virtual ~Player() = default;

  /// How long the launcher stands ready before the next shot.
  virtual float SecondsToAim() = 0;
  /// Presses what it wants pressed before a shot and gives the angle; nothing if it passes.
  virtual std::optional<float> TakeAim(const BubbleManager& board) = 0;
  /// Answers a panel that has paused the game. Most players buy nothing.
  virtual void AnswerPanel();
  /// It will fire no more.
  virtual bool Finished() const { return false; }

  /// What it has done at each turn, for a player whose turns can be played again; the random
  /// player's are not.
  const std::vector<Move>& moves() const { return moves_; }

 protected:
  std::vector<Move> moves_;
};

/// `seed` is for the player's own whims and slips.
std::unique_ptr<Player> MakePlayer(Skill skill, std::uint64_t seed);

/// A player who makes these moves and then stops.
std::unique_ptr<Player> MakePlayer(std::vector<Move> moves);
/// A player who fires at these angles and then stops.
std::unique_ptr<Player> MakePlayer(const std::vector<float>& angles);

}  // namespace tavrinel::autoplay
