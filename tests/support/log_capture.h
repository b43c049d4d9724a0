/*
 * Records log lines through the global log listener, so that a test can ask afterwards what was
 * logged.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tavrinel {

/// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The listener holds `this`, so the object must stay where it is: hence no copies, and the
    // destructor takes the listener away before the lines are gone.
    SetLogListener([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { SetLogListener({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// How many lines contain `text`.
  int Count(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(lines_, contains));
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace tavrinel
