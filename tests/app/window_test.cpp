// Plays in a real window, on a display of its own, with the display's mouse and keyboard.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <filesystem>

#include "board/state/game_data_manager.h"
#include "engine/backend/platform.h"
#include "engine/core/calendar.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/press_area.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/play_level.h"
#include "support/virtual_display.h"

namespace tavrinel {
namespace {

// Plays prepared levels in a window that xdotool operates from outside. Scripts are routines
// inside the game's own loop, so the game keeps running while they wait.
class RealWindow : public PlayLevelTest {
 protected:
  // The display is a member, so it is ready before this body opens the window.
  RealWindow() { NewGame({.headless = false, .width = 360, .height = 600}); }
  // Ends the game while the display still exists, as members are destroyed only after this body.
  ~RealWindow() override { EndGame(); }

  /// Runs the game in real time until `script` ends, and tells whether it did.
  static bool Play(Routine script) {
    auto& player = scene().kept_root().AddChild("player").Add<Component>();
    const Timer playing = player.StartRoutine(ThenQuit(std::move(script)));
    // The limit for a script that waits for something that never comes.
    player.Invoke(60, [] { engine().Quit(); });
    engine().Run();
    // The handle is empty once the routine has ended, and still set if something else quit the
    // loop.
    return !playing;
  }

  // Holds the script by value, so that it lives as long as the waiting does.
  static Routine ThenQuit(Routine script) {
    co_await std::move(script);
    engine().Quit();
  }

  // Takes a plain function pointer, so a condition cannot capture locals that might be gone some
  // frames later.
  static Routine Until(bool (*done)()) {
    while (!done()) co_await NextFrame();
  }

  /// Gives xdotool a chain of commands, in which %1 is the game's window.
  static void Do(const std::string& commands) {
    // The search and the commands form one call, because %1 refers to a result that lasts only as
    // long as that call.
    VirtualDisplay::Xdotool("search --name Tavrinel " + commands);
  }

  static std::string MoveTo(Vec2 screen_point) {
    const Vec2 point = screen().FromScreen(Space::kWorld, screen_point);
    const Vec2 pixel = screen().ToPixels(Space::kWorld).Point(point);
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", pixel.x, pixel.y);
  }

  static void Click(const char* button) {
    // The button must be shown already, so scripts wait for CanTap before they click.
    Do(MoveTo(robot::CentreOf(*robot::Shown(button)->Get<PressArea>())) + "click 1");
  }

  static Routine WinWithTheMouse() {
    // Wider than the game, so that the mouse is measured from beyond a side bar.
    Do("windowmove %1 0 0 windowsize %1 900 700 windowfocus %1");
    // Resizing takes effect some frames later, and points worked out before that would miss.
    co_await Until([] { return screen().pixel_size().x == 900 && board().ReadyToFire(); });
    // Escape brings up the question about quitting, which proves that the keyboard arrives.
    // Staying returns to the board.
    Do("key --window %1 Escape");
    co_await Until([] { return robot::CanTap("planquit/stay"); });
    Click("planquit/stay");
    co_await Until([] { return board().ReadyToFire(); });

    // Press, pull and release go out as a single chain, with both places worked out beforehand.
    Do(MoveTo(PullPoint(90, 0)) + "mousedown 1 " + MoveTo(PullPoint(90)) + "mouseup 1");
    co_await Until([] { return robot::CanTap("planwin/next"); });
    Click("planwin/next");
    co_await Until([] { return scene().name() == "MainMenuScene"; });
  }

  // Hiding the window should bring the notice true, upon which it is shown again. That brings
  // false, which ends the run.
  struct PauseListener : Component {
    std::vector<bool> notices;
    void OnApplicationPause(bool paused) override {
      notices.push_back(paused);
      paused ? Do("windowmap %1") : engine().Quit();
    }
  };

  static Routine Hide() {
    Do("windowunmap %1");
    // Keeps the script alive so that the listener is what ends the run. Should no notice come, it
    // ends before Play's limit of 60.
    co_await Seconds(50);
  }

 private:
#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler driver_leaks_;  // the display's driver never frees its own tables
#endif
  VirtualDisplay display_{1280, 1024};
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

TEST_F(RealWindow, AnAddressCountsAsOpenedOnlyWhenTheDesktopsOpenerSaysSo) {
  const TempDir programs;
  // Copied at once, since setenv may invalidate what getenv points to.
  const std::string path = std::getenv("PATH");
  // Only the test's folder is searched now, so no real opener can be found. This is why the
  // scripts name the shell and sleep by full path.
  setenv("PATH", programs.path().c_str(), 1);
  struct Case {
    const char* what;
    const char* opener;  // none when there is no such program
    bool opens;
  };
  const Case cases[] = {{"opened", "exit 0", true},
                        {"no program for it", "exit 3", false},
                        {"its program failed", "echo failed >&2; exit 4", false},
                        {"no opener at all", nullptr, false},
                        {"a browser that the opener waits on", "exec /bin/sleep 4", true}};
  for (const Case& c : cases) {
    // Removes the opener of the case before. In the first round there is none, which is no error.
    std::filesystem::remove(programs.path() / "xdg-open");
    if (c.opener) {
      const auto file = programs.Write("xdg-open", fmt::format("#!/bin/sh\n{}\n", c.opener));
      std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    const LogCapture log;
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform().OpenUrl("market://details?id=a"), c.opens) << c.what;
    // The opener's own complaint must not reach the game's error output.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("failed")));
    EXPECT_EQ(log.Has("Cannot open market://details?id=a: "), !c.opens) << c.what;
  }
  // The environment belongs to the whole process, so later tests need the old value back.
  setenv("PATH", path.c_str(), 1);
}

TEST_F(RealWindow, OpenGlPaintsWhatTheSoftwarePainterDoes) {
  // Both pictures show the same level at the same set time, so only the painter differs.
  const auto capture = [this](bool headless) {
    NewGame({.headless = headless, .width = 500, .height = 600});
    calendar().Set({2026, 3, 2, 12, 0, 0});
    Open({.rows = {"1 2 3 4 5 6"}});
    return CaptureFrame();
  };
  // SDL looks at this when it creates a renderer, so it has to be set before the window opens and
  // removed before the second capture.
  setenv("SDL_RENDER_DRIVER", "opengl", 1);
  const Image shown = capture(false);
  unsetenv("SDL_RENDER_DRIVER");
  const Image headless = capture(true);
  // Identical pictures would suggest that one painter made both, and the comparison would mean
  // nothing.
  EXPECT_TRUE(shown.pixels != headless.pixels) << "two painters round differently";
  ASSERT_EQ(shown.pixels.size(), headless.pixels.size());
  int unlike = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    // Only red is compared, and a difference of up to 12 passes as rounding.
    unlike += std::abs(shown.pixels[i].r - headless.pixels[i].r) > 12 ? 1 : 0;
  }
  // A picture of 500 by 600 has 300000 pixels, so fewer than one in 600 may differ.
  EXPECT_LT(unlike, 500);
}

}  // namespace
}  // namespace tavrinel
