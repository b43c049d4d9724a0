#pragma once

#include <map>
#include <string>

namespace tavrinel::stress {

/// Watches the running game for what must never happen, and throws `std::runtime_error` if it does.
class Watchdog {
 public:
  Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog();

  /// Call it after every frame.
  void Check();

 private:
  void CheckStars();
  void CheckLauncher();

  std::string logged_error_;
  std::map<std::string, int> stars_;
  int levels_passed_ = 0;
  int seconds_unready_ = 0;
};

}  // namespace tavrinel::stress
