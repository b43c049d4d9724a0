/*
 * Keeps one logger, level and listener for the whole program behind one mutex, which every call
 * takes since the printing sink has no lock of its own.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>

namespace tavrinel {
namespace {

struct LogState {
  LogState() { logger.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

  std::mutex mutex;
  spdlog::logger logger{"tavrinel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  LogLevel lowest = LogLevel::kWarning;
  std::function<void(LogLevel, std::string_view)> listener;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  // Indexed by `LogLevel`, so the order must match that of the enumeration.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  LogState& state = State();
  const std::scoped_lock lock(state.mutex);
  // The listener runs with the mutex held, so it must not log or change the log's settings, or the
  // thread would block itself.
  if (state.listener) state.listener(level, line);
  if (level >= state.lowest) state.logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
}

void SetLogLevel(LogLevel level) {
  const std::scoped_lock lock(State().mutex);
  State().lowest = level;
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  const std::scoped_lock lock(State().mutex);
  State().listener = std::move(listener);
}

}  // namespace tavrinel
