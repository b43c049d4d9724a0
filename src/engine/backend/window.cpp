#include "engine/backend/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/backend/accelerated_painter.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/software_painter.h"
#include "engine/graphics/surface.h"
#include "engine/input/input.h"

namespace tavrinel {
namespace {

[[noreturn]] void FailToOpen() {
  throw std::runtime_error(std::string("cannot open a window on the display: ") + SDL_GetError());
}

void StartVideo() {
#if defined(__linux__) && !defined(__ANDROID__)
  // Left to itself, SDL would fall back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();
}

bool IsOnX11() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }

/// Without a graphics card OpenGL is emulated, at several times the cost of the game's own painter.
/// Whoever names a driver in SDL_RENDER_DRIVER gets that one all the same.
bool MayChooseOwnPainter() { return IsOnX11() && !SDL_GetHint(SDL_HINT_RENDER_DRIVER); }

/// Known without loading OpenGL, which would take most of the start.
bool HasNoGraphicsCard() {
  std::error_code unreadable;
  return std::ranges::none_of(
      std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
      [&](const char* device) { return std::filesystem::exists(device, unreadable); });
}

/// A display may be out of the reach of a card that is there.
bool OpenGlIsEmulated() {
  if (!SDL_GL_GetCurrentContext()) return false;
  constexpr unsigned kRendererName = 0x1f01;
  const auto get_string =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? get_string(kRendererName) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

/// Null where there is no accelerated one, or the game's own painter is faster.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer || !MayChooseOwnPainter() || !OpenGlIsEmulated()) return renderer;
  SDL_DestroyRenderer(renderer);
  return nullptr;
}

/// Nine tenths of the display's height, in the proportions 3 to 5.
ImageSize FittingSize() {
  SDL_Rect usable{0, 0, 480, 890};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int unit = std::min(usable.h * 9 / 50, usable.w / 3);
  return {3 * unit, 5 * unit};
}

}  // namespace

Window::Window(int width, int height, Screen& screen)
    : screen_(screen), opened_at_(SDL_GetPerformanceCounter()) {
  StartVideo();
  const ImageSize size = width > 0 && height > 0 ? ImageSize{width, height} : FittingSize();
  const bool try_card = !MayChooseOwnPainter() || !HasNoGraphicsCard();
  // Asking for OpenGL now saves the renderer from making the window a second time.
  for (const Uint32 kind : {try_card ? Uint32{SDL_WINDOW_OPENGL} : 0, Uint32{0}}) {
    if (window_) break;
    window_ =
        SDL_CreateWindow("Tavrinel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, kind | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (!window_) FailToOpen();
  SDL_SetWindowMinimumSize(window_, 120, 200);

  if (try_card) renderer_ = OpenRenderer(window_);
  if (renderer_) {
    painter_ = std::make_unique<AcceleratedPainter>(renderer_);
  } else {
    if (IsOnX11()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    painter_ = std::make_unique<SoftwarePainter>();
  }
  FitScreen();
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present() {
  if (renderer_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  const Surface frame = SurfaceOver(static_cast<SoftwarePainter&>(*painter_).frame());
  SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(frame.get(), nullptr, SDL_GetWindowSurface(window_), nullptr);
  SDL_UpdateWindowSurface(window_);
}

void Window::SetIcon(const Image& image) { SDL_SetWindowIcon(window_, SurfaceOver(image).get()); }

void Window::PollEvents() {
  // With a limit, since a request to end that comes as a signal wakes nobody.
  constexpr int kNapMilliseconds = 250;
  if (minimised_) SDL_WaitEventTimeout(nullptr, kNapMilliseconds);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  ReapOpeners();
  FitScreen();
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 point = ToScreen(event.button.x, event.button.y);
      event.button.state == SDL_PRESSED ? input().Press(point) : input().Release(point);
      break;
    }
    case SDL_MOUSEMOTION:
      input().Move(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool back = event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
      if (back && event.key.repeat == 0) input().SetEscape(event.key.state == SDL_PRESSED);
      break;
    }
    case SDL_WINDOWEVENT:
      minimised_ = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
      if (minimised_ || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().CancelTouch();
      break;
    default:
      break;
  }
}

void Window::FitScreen() {
  int width = 0;
  int height = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
    SDL_GetWindowSize(window_, &width, &height);
  }
  screen_.Resize(width, height);
}

Vec2 Window::ToScreen(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window_, &width, nullptr);
  const float pixels_per_point = screen_.pixel_size().x / static_cast<float>(width);
  return screen_.FromPixels((Vec2(x, y) + 0.5f) * pixels_per_point);
}

void Window::SetClipboard(const std::string& text) {
  Platform::SetClipboard(text);
  SDL_SetClipboardText(text.c_str());
}

void Window::SetKeepAwake(bool keep_awake) {
  Platform::SetKeepAwake(keep_awake);
  keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

double Window::real_seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - opened_at_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string Window::Launch(const std::string& url, const std::function<void()>& on_failure) {
  // The desktop's opener, run without a shell. Unlike the library's, its end is watched for, since
  // a desktop may have nothing for an address (a store's, say), and the rating prompt must know.
  // The game does not wait for it: it may as well stay on as the browser that it started. Its own
  // words stay off the game's log.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // Nor does it, or a browser that it starts, keep any file of the game's open.
  posix_spawn_file_actions_addclosefrom_np(&quiet, STDERR_FILENO + 1);
  for (const int output : {STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_addopen(&quiet, output, "/dev/null", O_WRONLY, 0);
  std::string opener = "xdg-open";
  std::string address = url;
  std::array arguments{opener.data(), address.data(), static_cast<char*>(nullptr)};
  pid_t child = 0;
  const int failed =
      posix_spawnp(&child, opener.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) return fmt::format("{} cannot be run: {}", opener, std::strerror(failed));
  openers_.push_back({child, url, on_failure, real_seconds()});
  return {};
}

void Window::ReapOpeners() {
  // An opener that finds no program for the address says so at once. One that ends much later is
  // the browser that it kept in the foreground, which did open the address, however it ended.
  constexpr double kSecondsToFail = 10;
  std::vector<std::pair<Opener, int>> failed;  // with the opener's exit code, -1 for a signal
  for (std::size_t i = 0; i < openers_.size();) {
    Opener& opener = openers_[i];
    int status = 0;
    const pid_t result = waitpid(opener.process, &status, WNOHANG);
    if (result == 0 || (result < 0 && errno == EINTR)) {
      ++i;
      continue;
    }
    // Where it cannot be waited for (the game was started with child ends ignored), it is taken as
    // opened, as the desktop's library would.
    const bool ended = result > 0;
    const bool soon = real_seconds() - opener.started < kSecondsToFail;
    // By its manual, it ends with 3 when no program for the address was found, 4 when that failed.
    if (ended && soon && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
      failed.emplace_back(std::move(opener), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    openers_.erase(openers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Only now, for a handler may open another address.
  for (const auto& [opener, code] : failed) {
    ReportLateFailure(
        opener.url,
        fmt::format("no program on this desktop opened it (xdg-open ended with {})", code),
        opener.on_failure);
  }
}

}  // namespace tavrinel
