// Plays in a real window, on a display of its own, with the display's mouse and keyboard.

#include <fmt/core.h>
#include <sanitizer/lsan_interface.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "board/state/game_data_manager.h"
#include "engine/core/calendar.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/press_area.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

/// An X server that is the display for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : output_(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x1024x24 2>/dev/null", "r")) {
    int number = 0;
    if (std::fscanf(output_, "%d %d", &process_, &number) != 2) {
      throw std::runtime_error("cannot start Xvfb");
    }
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_VIDEODRIVER");
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay() {
    kill(process_, SIGTERM);
    pclose(output_);
  }

 private:
  std::FILE* output_;
  int process_ = 0;
};

class RealWindow : public PlayLevelTest {
 protected:
  RealWindow() { NewGame({.headless = false, .width = 360, .height = 600}); }
  ~RealWindow() override { EndGame(); }

  /// Runs the game in real time until `script` ends, and tells whether it did.
  static bool Play(Routine script) {
    auto& player = scene().kept_root().AddChild("player").Add<Component>();
    const Timer playing = player.StartRoutine(ThenQuit(std::move(script)));
    player.Invoke(60, [] { engine().Quit(); });
    engine().Run();
    return !playing;
  }

  static Routine ThenQuit(Routine script) {
    co_await std::move(script);
    engine().Quit();
  }

  static Routine Until(bool (*done)()) {
    while (!done()) co_await NextFrame();
  }

  /// Gives xdotool a chain of commands, in which %1 is the game's window.
  static void Do(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool search --name Tavrinel " + commands).c_str()), 0) << commands;
  }

  static std::string MoveTo(Vec2 screen_point) {
    const Vec2 point = screen().FromScreen(Space::kWorld, screen_point);
    const Vec2 pixel = screen().ToPixels(Space::kWorld).Point(point);
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", pixel.x, pixel.y);
  }

  static void Click(const char* button) {
    Do(MoveTo(robot::CentreOf(*robot::Shown(button)->Get<PressArea>())) + "click 1");
  }

  static Routine WinWithTheMouse() {
    // Wider than the game, so that the mouse is measured from beyond a side bar.
    Do("windowmove %1 0 0 windowsize %1 900 700 windowfocus %1");
    co_await Until([] { return screen().pixel_size().x == 900 && board().ReadyToFire(); });
    Do("key --window %1 Escape");
    co_await Until([] { return robot::CanTap("planquit/stay"); });
    Click("planquit/stay");
    co_await Until([] { return board().ReadyToFire(); });

    Do(MoveTo(PullPoint(90, 0)) + "mousedown 1 " + MoveTo(PullPoint(90)) + "mouseup 1");
    co_await Until([] { return robot::CanTap("planwin/next"); });
    Click("planwin/next");
    co_await Until([] { return scene().name() == "MainMenuScene"; });
  }

  struct PauseListener : Component {
    std::vector<bool> notices;
    void OnApplicationPause(bool paused) override {
      notices.push_back(paused);
      paused ? Do("windowmap %1") : engine().Quit();
    }
  };

  static Routine Hide() {
    Do("windowunmap %1");
    co_await Seconds(50);
  }

 private:
#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler driver_leaks_;  // the display's driver never frees its own tables
#endif
  VirtualDisplay display_;
};

TEST_F(RealWindow, ALevelIsWonWithTheMouse) {
  Load({.rows = {"- - - - 1 1 1"}, .type = kTopRow, .shots = 2, .goal = 11});
  ASSERT_TRUE(Play(WinWithTheMouse()));
  EXPECT_EQ(GameDataManager::Instance()->getLevelNumber(), 7);
}

TEST_F(RealWindow, HidingItPausesTheApplication) {
  const auto& listener = scene().root().Add<PauseListener>();
  Play(Hide());
  EXPECT_EQ(listener.notices, (std::vector{true, false}));
}

TEST_F(RealWindow, ItShowsWhatAHeadlessPictureShows) {
  const auto capture = [this] {
    calendar().Set({2026, 3, 2, 12, 0, 0});
    Open({.rows = {"1 2 3 4 5 6"}});
    return CaptureFrame();
  };
  const Image shown = capture();
  NewGame({.width = 360, .height = 600});
  const Image headless = capture();
  ASSERT_EQ(shown.pixels.size(), headless.pixels.size());
  int unlike = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    unlike += std::abs(shown.pixels[i].r - headless.pixels[i].r) > 12 ? 1 : 0;
  }
  EXPECT_LT(unlike, 500);
}

}  // namespace
}  // namespace tavrinel
