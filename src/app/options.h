#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace tavrinel {

/// What the command line asks for.
struct Options {
  EngineOptions engine;
  /// Empty means the one among the assets.
  std::string settings_file;
  /// The level to open in place of the title.
  std::optional<int> level;
  bool fps = false;
  bool scan_levels = false;
};

/// Reads the command line, and throws `std::runtime_error` for a bad one. It gives nothing when
/// help was asked for, which it has printed.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace tavrinel
