/*
 * Hands out a text from front to back as views into it, with Take cutting off each piece and Rest
 * refusing access once the reader is closed.
 */
#include "board/levels/fast_string_reader.h"

#include <stdexcept>

namespace tavrinel {

int FastStringReader::Peek() {
  // The cast keeps a byte such as 0xFF at 255, apart from the -1 that marks the end.
  return Rest().empty() ? -1 : static_cast<unsigned char>(Rest().front());
}

int FastStringReader::Read() {
  const int next = Peek();
  Take(1);
  return next;
}

int FastStringReader::Read(std::span<char> buffer, int index, int count) {
  if (std::ssize(buffer) - index < count) throw std::invalid_argument("buffer is too short");
  if (index < 0 || count < 0) throw std::out_of_range("index and count must not be negative");
  const std::string_view taken = Take(count);
  return static_cast<int>(taken.copy(buffer.data() + index, taken.size()));
}

std::string_view FastStringReader::ReadToEnd() { return Take(std::string_view::npos); }

std::optional<std::string_view> FastStringReader::ReadLine() {
  if (Rest().empty()) return std::nullopt;
  // On a last line without an end, this takes all that is left and the next Take finds nothing. A
  // line end on its own gives an empty line, not nullopt.
  const std::string_view line = Take(Rest().find_first_of("\r\n"));
  Take(Rest().starts_with("\r\n") ? 2 : 1);
  return line;
}

std::string_view& FastStringReader::Rest() {
  if (!rest_) throw std::logic_error("Cannot read from a closed MyStringReader");
  return *rest_;
}

std::string_view FastStringReader::Take(std::size_t count) {
  const std::string_view taken = Rest().substr(0, count);
  Rest().remove_prefix(taken.size());
  return taken;
}

}  // namespace tavrinel
