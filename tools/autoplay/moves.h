#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel::autoplay {

/// What a player did at one turn: what it pressed before the shot, and the shot.
struct Move {
  /// It took the booster that a tutorial leaves on the launcher, and fired nothing.
  bool gift = false;
  /// It swapped the loaded bubble for the waiting one.
  bool swap = false;
  /// The angle it fired at; nothing if it passed.
  std::optional<float> angle;

  bool operator==(const Move&) const = default;
};

/// A move as it is written: "g" for the gift, "s" before the angle for a swap, such as "90",
/// "s75.5" or "g". An angle is written so that it reads back as the same float.
std::string ToText(const Move& move);
/// The moves separated by commas.
std::string ToText(const std::vector<Move>& moves);

/// Reads a move as `ToText` writes it; throws `std::runtime_error` for anything else, such as an
/// angle that the launcher cannot take.
Move ParseMove(std::string_view text);
/// Reads moves separated by commas.
std::vector<Move> ParseMoves(std::string_view text);

}  // namespace tavrinel::autoplay
