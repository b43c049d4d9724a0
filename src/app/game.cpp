/*
 * Takes the parsed options to a finished run and its exit status. RunGame has two paths: a scan,
 * which turns frames in an engine of its own until the scan reports that it is done, and a normal
 * start, which loads the settings, tries the level asked for, builds the main engine and runs the
 * game in it. StartGame expects that engine to exist already.
 */
#include "app/game.h"

#include "board/aids/fps.h"
#include "board/aids/input_level.h"
#include "board/aids/test_level_state.h"
#include "board/levels/levels.h"
#include "board/state/commondata.h"
#include "engine/backend/platform.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/services/services.h"
#include "services/settings.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

/// An engine that reads the level files and touches neither the display nor the progress.
EngineOptions ForReadingLevels(const Options& options) {
  return {.assets_dir = options.engine.assets_dir, .text_dir = options.engine.text_dir};
}

int ScanLevels(const Options& options) {
  Engine engine(ForReadingLevels(options));
  // The scan does its work in timed calls, so it gets on only while the loop below turns frames.
  const auto& scan = scene().root().AddChild("Scan").Add<TestLevelState>();
  while (!scan.finished) engine.Frame();
  // One refused level is enough to make the exit status 1.
  return scan.bad_levels == 0 ? 0 : 1;
}

void RefuseBadLevel(const Options& options, int level) {
  // This engine lives until the function returns or throws, so it is gone before RunGame builds
  // the main one.
  const Engine engine(ForReadingLevels(options));
  if (const std::optional<std::string> error = FindLevelError(level))
    throw std::runtime_error(*error);
}

void ShowFrameRate() {
  Object& layer = kit::AddLayer(scene().kept_root(), "FPS", kSortSystem + 1);
  Object& corner = AddAnchored(layer, "corner", Anchor::kBottomLeft, {4, 10});
  corner.Add<FPS>(corner.Add<Label>("", kit::LeftAligned(kit::OutlinedText(18))));
}

/// Does what the title and the map would have done on the way to a level.
void OpenLevel(int level) {
  platform().SetKeepAwake(true);
  LoadAudioSwitches();
  Commondata::game_is_first_loading = false;
  Commondata::button_is_first_loading = false;
  // InputLevel writes its level to Commondata::level_number when it awakes, so it is added before
  // the play scene is asked for.
  scene().root().AddChild("InputLevel").Add<InputLevel>(level);
  scene().Load("MainPlayScene");
}

}  // namespace

void StartGame(const Options& options) {
  RegisterScenes();
  StartServices();
  if (options.fps) ShowFrameRate();
  if (options.level) {
    OpenLevel(*options.level);
  } else {
    scene().Load("MainStartScene");
  }
}

int RunGame(const Options& options) {
  if (options.scan_levels) return ScanLevels(options);
  // StartGame starts the services under these settings, so they are loaded first.
  settings() =
      LoadSettings(options.settings_file.empty() ? DefaultAssetsDir() / "settings.json"
                                                 : std::filesystem::path(options.settings_file));
  if (options.level) RefuseBadLevel(options, *options.level);

  EngineOptions engine_options = options.engine;
  engine_options.icon = "figures/stills/fox_head";
  Engine engine(engine_options);
  StartGame(options);
  engine.Run();
  return 0;
}

}  // namespace tavrinel
