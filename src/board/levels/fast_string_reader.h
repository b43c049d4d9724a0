#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tavrinel {

/// Reads a text, which must outlive it, by character or by line. Reading a closed reader throws
/// `std::logic_error`.
class FastStringReader {
 public:
  explicit FastStringReader(std::string_view s) : rest_(s) {}

  void Close() { Dispose(); }
  void Dispose() { rest_.reset(); }

  /// The next character, or -1 at the end.
  int Peek();
  /// Takes the next character, or gives -1 at the end.
  int Read();
  /// Copies up to `count` characters to `buffer` from `index` on, and says how many there were.
  int Read(std::span<char> buffer, int index, int count);
  /// Takes all that is left.
  std::string_view ReadToEnd();
  /// Takes the next line and its end (CR, LF or CR LF); nothing at the end of the text.
  std::optional<std::string_view> ReadLine();

 private:
  std::string_view& Rest();
  std::string_view Take(std::size_t count);

  std::optional<std::string_view> rest_;
};

}  // namespace tavrinel
