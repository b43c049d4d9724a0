#include "engine/engine.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"

namespace tavrinel {

/// In the order of making; a service may use those above it.
struct Engine::Services {
  explicit Services(const EngineOptions& options)
      : rules_random(Random(options.seed).Next()),
        looks_random(Random(~options.seed).Next()),
        calendar(options.headless ? &clock : nullptr),
        resources(options.assets_dir, options.text_dir),
        data_files(options.data_dir),
        preferences(options.data_dir),
        audio((resources.assets_dir() / "audio").string(), !options.headless) {}

  Clock clock;
  Random rules_random;
  Random looks_random;
  Calendar calendar;
  Resources resources;
  DataFiles data_files;
  Preferences preferences;
  Audio audio;
  Input input;
  Physics physics;
  Tweens tweens;

  Scene scene;
};

namespace {

Engine* current_engine = nullptr;
Engine::Services* current = nullptr;

}  // namespace

Engine::Engine(const EngineOptions& options) {
  if (current_engine) throw std::logic_error("there is an engine already");
  services_ = std::make_unique<Services>(options);
  current_engine = this;
  current = services_.get();
}

Engine::~Engine() {
  services_->scene.Close();
  // A frame that an exception cut short may hold half of a change.
  if (std::uncaught_exceptions() == 0) services_->preferences.Save();
  services_.reset();
  current_engine = nullptr;
  current = nullptr;
}

void Engine::Frame() {
  Services& s = *services_;
  const bool fixed_step_due = s.clock.Advance();
  if (s.scene.OpenPendingScene()) s.input.ForgetPresses();

  s.input.BeginFrame();
  // Pointer press and release.

  if (fixed_step_due) {
    s.scene.BeginFixedStep();
    s.physics.Step();
    s.scene.EndFixedStep();
  }

  s.scene.StartNewComponents();
  s.scene.Update();
  s.scene.RunTimedSteps();
  s.tweens.Advance();
  s.scene.StartNewComponents();

  s.scene.FreeDoomed();
  s.preferences.Save();
}

Engine& engine() { return *current_engine; }
const Clock& game_clock() { return current->clock; }
Random& rng() { return current->rules_random; }
Random& looks_rng() { return current->looks_random; }
Calendar& calendar() { return current->calendar; }
Resources& resources() { return current->resources; }
DataFiles& data_files() { return current->data_files; }
Preferences& prefs() { return current->preferences; }
Input& input() { return current->input; }
Audio& audio() { return current->audio; }
Physics& physics() { return current->physics; }
Tweens& tweens() { return current->tweens; }
Scene& scene() { return current->scene; }

}  // namespace tavrinel
