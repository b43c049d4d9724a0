/*
 * Makes the services together, lets the rest of the program reach them through free functions, and
 * drives them frame by frame. A frame moves the clock, opens a waiting scene, hands out input,
 * runs either the whole scene or only an open modal, then frees objects and saves preferences.
 * `Run` repeats frames without waiting when headless; otherwise it paces them by real time, draws
 * after them and reads pictures ahead in the time left. The free functions go through file-level
 * pointers, which hold only while an engine exists.
 */
#include "engine/engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/backend/frame_pacer.h"
#include "engine/backend/window.h"
#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/worker.h"
#include "engine/graphics/font.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/software_painter.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/modal.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "engine/widgets/press_area.h"

namespace tavrinel {

/// In the order of making; a service may use those above it.
struct Engine::Services {
  // The seed goes through a generator once for each stream, inverted for the looks, so the two
  // streams differ while both still follow from `options.seed`.
  explicit Services(const EngineOptions& options)
      : rules_random(Random(options.seed).Next()),
        looks_random(Random(~options.seed).Next()),
        calendar(options.headless ? &clock : nullptr),
        resources(options.assets_dir, options.text_dir),
        data_files(options.data_dir),
        preferences(options.data_dir),
        window(options.headless ? nullptr
                                : std::make_unique<Window>(options.width, options.height, screen)),
        headless_platform(options.platform ? options.platform : std::make_shared<Platform>()),
        pictures(resources.assets_dir() / "art"),
        font(resources.assets_dir() / "font.otf"),
        renderer(window ? window->painter() : headless_painter),
        audio((resources.assets_dir() / "audio").string(), !options.headless) {
    if (!window && options.width > 0) screen.Resize(options.width, options.height);
    if (window && !options.icon.empty()) {
      if (const auto icon = LoadImage(pictures.FileOf(options.icon, 1))) window->SetIcon(*icon);
    }
  }

  void RunSteps(bool fixed_step_due);

  Clock clock;
  Random rules_random;
  Random looks_random;
  Calendar calendar;
  Resources resources;
  DataFiles data_files;
  Preferences preferences;
  Screen screen;
  std::unique_ptr<Window> window;  // none when headless
  std::shared_ptr<Platform> headless_platform;
  SoftwarePainter headless_painter;
  Pictures pictures;
  Font font;
  Renderer renderer;
  Audio audio;
  Input input;
  Pointer pointer;
  Physics physics;
  Tweens tweens;
  Worker worker;

  // Last, so that it is destroyed first, while the services that its objects may call still exist.
  Scene scene;
};

namespace {

Engine* current_engine = nullptr;
Engine::Services* current = nullptr;

}  // namespace

Engine::Engine(const EngineOptions& options) {
  if (current_engine) throw std::logic_error("there is an engine already");
  // The pointers are set only after this succeeds: no service may call the free functions from its
  // constructor, and a throw leaves room for another engine.
  services_ = std::make_unique<Services>(options);
  current_engine = this;
  current = services_.get();
}

Engine::~Engine() {
  services_->scene.Close();
  // A frame that an exception cut short may hold half of a change.
  if (std::uncaught_exceptions() == 0) services_->preferences.SaveBeforeExit();
  // `current` still points at the services while they are destroyed, so a destructor may reach
  // those declared above its own.
  services_.reset();
  current_engine = nullptr;
  current = nullptr;
}

void Engine::Services::RunSteps(bool fixed_step_due) {
  if (fixed_step_due) {
    scene.BeginFixedStep();
    physics.Step();
    scene.EndFixedStep();
  }

  scene.StartNewComponents();
  scene.Update();
  scene.RunTimedSteps();
  tweens.Advance();
  scene.StartNewComponents();
}

void Engine::Frame() {
  Services& s = *services_;
  // A fixed step takes 6 ticks and a frame gives 5, so frame 1 has none and frames 2 to 6 have one
  // each. A step that falls due while a modal is open is dropped, not made up later.
  const bool fixed_step_due = s.clock.Advance();
  if (s.scene.OpenPendingScene()) s.input.ForgetAll();

  s.input.BeginFrame();
  s.pointer.Dispatch();

  // Looked up after the pointer's dispatch, so a modal that a press opens holds back the rest of
  // the scene in the same frame.
  if (const Modal* modal = Modal::Open()) {
    s.scene.UpdateOnly(modal->object());
  } else {
    s.RunSteps(fixed_step_due);
  }

  s.scene.FreeDoomed();
  if (Mixer* mixer = s.audio.mixer()) mixer->Advance(kFrameTime);
  s.preferences.Save();
}

void Engine::Run() {
  Services& s = *services_;
  if (!s.window) {
    while (!quitting_) Frame();
    return;
  }

  Window& window = *s.window;
  FramePacer pacer;
  bool paused = false;
  while (!quitting_ && !window.closed()) {
    window.PollEvents();
    if (paused != window.minimised()) {
      paused = !paused;
      s.scene.NotifyApplicationPause(paused);
      // No frame runs during a pause, so `Frame` would not save what the notice changed.
      s.preferences.Save();
    }
    // This does not spin, since `PollEvents` sleeps while minimised.
    if (paused) continue;

    const int frames = pacer.TakeFrames(window.real_seconds());
    for (int i = 0; i < frames; ++i) Frame();
    if (frames > 0) {
      s.renderer.Draw();
      window.Present();
    }

    constexpr double kTimeToTakeInAPicture = 0.004;
    const auto time_left = [&] { return pacer.due() - window.real_seconds(); };
    // With 10 ms left, reading ahead may wait 6 ms; the rest is kept for copying a finished
    // picture into its texture.
    const auto time_to_spare = [&] { return time_left() - kTimeToTakeInAPicture; };
    while (s.renderer.atlas().Preload(time_to_spare()) && time_to_spare() > 0) continue;
    std::this_thread::sleep_for(std::chrono::duration<double>(time_left()));
  }
}

Engine& engine() { return *current_engine; }
const Clock& game_clock() { return current->clock; }
Random& rng() { return current->rules_random; }
Random& looks_rng() { return current->looks_random; }
Calendar& calendar() { return current->calendar; }
Resources& resources() { return current->resources; }
DataFiles& data_files() { return current->data_files; }
Preferences& prefs() { return current->preferences; }
Screen& screen() { return current->screen; }
Platform& platform() { return current->window ? *current->window : *current->headless_platform; }
Pictures& pictures() { return current->pictures; }
Font& game_font() { return current->font; }
Renderer& renderer() { return current->renderer; }
Pointer& pointer() { return current->pointer; }
Input& input() { return current->input; }
Audio& audio() { return current->audio; }
Physics& physics() { return current->physics; }
Tweens& tweens() { return current->tweens; }
Worker& worker() { return current->worker; }
Scene& scene() { return current->scene; }

}  // namespace tavrinel
