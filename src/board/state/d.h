#pragma once

#include <string_view>

#include "board/state/commondata.h"
#include "engine/core/log.h"

namespace tavrinel {

/// Logging and assertions for development. Formats number their arguments: "{0}", "{1}".
struct D {
  /// Switched off: it writes nothing.
  template <class Format, class... Arguments>
  static void log(const Format& /*format*/, const Arguments&... /*paramList*/) {}

  template <class Format, class... Arguments>
  static void warn(const Format& format, const Arguments&... paramList) {
    Log(LogLevel::kWarning, Text(format, paramList...));
  }

  template <class Format, class... Arguments>
  static void error(const Format& format, const Arguments&... paramList) {
    Log(LogLevel::kError, Text(format, paramList...));
  }

  /// Logs a failed condition, and with `pauseOnFail` also pauses play.
  static void Assert(bool condition, std::string_view assertString, bool pauseOnFail = false) {
    if (condition) return;
    LogError("assert failed! {}", assertString);
    if (pauseOnFail) Commondata::game_is_pause = true;
  }
  static void Assert(bool condition) { Assert(condition, "", true); }

 private:
  template <class Format, class... Arguments>
  static std::string Text(const Format& format, const Arguments&... paramList) {
    if constexpr (std::is_convertible_v<Format, std::string_view>) {
      return fmt::format(fmt::runtime(format), paramList...);
    } else {
      return fmt::format("{}", format);
    }
  }
};

}  // namespace tavrinel
