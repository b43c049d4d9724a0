#pragma once

#include <memory>
#include <vector>

#include "engine/backend/platform.h"
#include "engine/graphics/painter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace tavrinel {

class Screen;

/// The game's window: it shows frames, keeps the screen in its shape and feeds the input.
class Window : public Platform {
 public:
  /// Opens at that size, or (0) at a portrait size that fits the display. Throws without a display.
  Window(int width, int height, Screen& screen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  Painter& painter() const { return *painter_; }
  /// Shows the frame just painted.
  void Present();
  void SetIcon(const Image& image);

  /// Takes in what has happened; while minimised it first sleeps until something does.
  void PollEvents();
  bool closed() const { return closed_; }
  bool minimised() const { return minimised_; }

  void SetClipboard(const std::string& text) override;
  void SetKeepAwake(bool keep_awake) override;
  double real_seconds() const override;
  /// Whether an address opener that it started has not yet ended.
  bool opening() const { return !openers_.empty(); }

 private:
  /// The desktop's opener of an address, until it ends.
  struct Opener {
    int process;
    std::string url;
    std::function<void()> on_failure;
    double started;  // in real seconds
  };

  std::string Launch(const std::string& url, const std::function<void()>& on_failure) override;
  /// Reports each opener that has ended since the last frame.
  void ReapOpeners();
  void Handle(const SDL_Event& event);
  void FitScreen();
  Vec2 ToScreen(int x, int y) const;

  Screen& screen_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // null where there is no accelerated one
  std::unique_ptr<Painter> painter_;
  std::uint64_t opened_at_;
  bool closed_ = false;
  bool minimised_ = false;
  std::vector<Opener> openers_;
};

}  // namespace tavrinel
