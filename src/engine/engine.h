#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tavrinel {

class Platform;

struct EngineOptions {
  /// No window, no sound device and no waiting; time passes only through `Frame`.
  bool headless = true;
  /// One seed gives one game.
  std::uint64_t seed = 1;
  /// Size of the window or of headless pictures in pixels; 0 lets the display decide (480 x 800
  /// when headless).
  int width = 0;
  int height = 0;
  /// The path of the picture that stands for the window.
  std::string icon;
  /// Where preferences and caches are kept; empty keeps the preferences in memory only.
  std::string data_dir;
  /// Where the built assets are; empty finds them from the program's own location.
  std::string assets_dir;
  /// Where text resources are read from; empty means the assets' own.
  std::string text_dir;
  /// What stands for the device when headless; none gives a `Platform`, which only keeps a record.
  std::shared_ptr<Platform> platform;
};

/// Owns every service of the platform layer and runs their frame. There is one at a time; the
/// functions `scene()`, `input()`, `rng()` and their like give its services.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Advances the game by one sixtieth of a second, without drawing.
  void Frame();

  /// Plays and draws in real time until the window is closed or `Quit` is called.
  void Run();

  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  struct Services;

 private:
  std::unique_ptr<Services> services_;
  bool quitting_ = false;
};

Engine& engine();

}  // namespace tavrinel
