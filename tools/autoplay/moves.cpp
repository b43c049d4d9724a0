/*
 * Converts moves to text and back, so that a game can be written down and replayed. The list
 * functions work through the single-move ones, which keeps one grammar for both, and reading is
 * strict: whatever does not parse to its end throws.
 */
#include "autoplay/moves.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

#include "board/state/g.h"

namespace tavrinel::autoplay {

std::string ToText(const Move& move) {
  std::string text = move.gift ? "g" : "";
  if (move.swap) text += 's';
  // The shortest digits that read back as the same float.
  if (move.angle) text += fmt::format("{}", *move.angle);
  return text;
}

std::string ToText(const std::vector<Move>& moves) {
  std::string text;
  // Appends a comma unless the text is still empty, then the move to the same string.
  for (const Move& move : moves) (text += text.empty() ? "" : ",") += ToText(move);
  return text;
}

Move ParseMove(const std::string_view move_text) {
  if (move_text == "g") return {.gift = true};
  std::string_view text = move_text;
  Move move{.swap = text.starts_with('s')};
  if (move.swap) text.remove_prefix(1);
  if (text.empty()) {
    if (move.swap) return move;
    throw std::runtime_error("a move is empty");
  }
  float angle = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, angle, std::chars_format::fixed);
  // Text left over, as in "90x", is refused. The comparisons are negated so that a NaN, which
  // fails every comparison, is refused too.
  if (error != std::errc() || stop != end || !(angle >= G::shootingMinAngle) ||
      !(angle <= G::shootingMaxAngle)) {
    throw std::runtime_error(
        fmt::format("\"{}\" is not a move: give an angle from {} to {}, "
                    "after an s for a swap, or g for the gift",
                    move_text, G::shootingMinAngle, G::shootingMaxAngle));
  }
  move.angle = angle;
  return move;
}

std::vector<Move> ParseMoves(std::string_view text) {
  std::vector<Move> moves;
  // "90,s75" has size 6: the items start at 0 and 3, and the next start, 7, ends the loop. The
  // `<=` lets a trailing comma yield an empty item, which throws.
  for (std::size_t start = 0; start <= text.size();) {
    const std::string_view item = text.substr(start, text.find(',', start) - start);
    moves.push_back(ParseMove(item));
    start += item.size() + 1;
  }
  return moves;
}

}  // namespace tavrinel::autoplay
