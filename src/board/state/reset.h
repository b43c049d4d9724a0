#pragma once

#include <functional>

namespace tavrinel {

/// Puts all static game state back as a new process has it, so one process can play many games.
void ResetGameState();

/// Enrols statics in `ResetGameState`, which gives them back the values they have now. Define one
/// at file scope in the source that uses them: `const ResetWithGame kReset(last_pick, picks);`
class ResetWithGame {
 public:
  template <class... T>
  explicit ResetWithGame(T&... statics) noexcept {
    (Register([&statics, initial = statics] { statics = initial; }), ...);
  }

 private:
  static void Register(std::function<void()> restore);
};

}  // namespace tavrinel
