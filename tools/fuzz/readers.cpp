// libFuzzer's entry to the readers of outside text. scripts/fuzz builds and runs it.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "board/levels/level_format.h"
#include "engine/core/log.h"
#include "services/promotion/descriptor.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

/// Whatever the reader accepts must be safe to lay out.
void ReadGrid(std::string_view text, int rows) {
  const LevelData grid = ParseLevelGrid(text, "grid", rows);
  if (grid.lines > rows) std::abort();
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      if (grid.Code(row, col) && row % 2 == 1 && col == G::cols - 1) std::abort();
    }
  }
}

using Reader = void (*)(std::string_view);

/// The reader that the variable FUZZ_READER names.
Reader ChosenReader() {
  const std::map<std::string_view, Reader> readers{
      {"header", [](std::string_view text) { ParseLevelHeader(text, "header"); }},
      {"level", [](std::string_view text) { ReadGrid(text, LevelHeader{}.GridRows()); }},
      {"layout", [](std::string_view text) { ReadGrid(text, kRotatingBoardRows); }},
      {"descriptor", [](std::string_view text) { parseResponse(text, ""); }},
      {"settings", [](std::string_view text) { ParseSettings(text); }}};
  SetLogLevel(LogLevel::kOff);
  const char* name = std::getenv("FUZZ_READER");
  return readers.at(name ? name : "level");
}

}  // namespace
}  // namespace tavrinel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tavrinel::Reader read = tavrinel::ChosenReader();
  try {
    read({reinterpret_cast<const char*>(data), size});
  } catch (const tavrinel::LevelError&) {  // refusing is right; any other exception is a finding
  } catch (const tavrinel::SettingsError&) {
  }
  return 0;
}
