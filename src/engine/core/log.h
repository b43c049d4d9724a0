#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tavrinel {

enum class LogLevel { kInfo, kWarning, kError, kOff };

/// Writes one line to the log, which is the standard error. Any thread may log.
void Log(LogLevel level, std::string_view line);

/// Lines below this level are not printed; it is `kWarning` at first.
void SetLogLevel(LogLevel level);

/// Hands every line, printed or not, to `listener` as well. An empty one ends that.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Arguments>
void LogInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Log(LogLevel::kInfo, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Log(LogLevel::kWarning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void LogError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  Log(LogLevel::kError, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace tavrinel
