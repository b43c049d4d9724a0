/*
 * Sets up the games that the tours walk through and supplies their basic steps: let time run,
 * report a sight, tap a button, close a panel. A `Visit` owns one engine from its construction to
 * its end and calls the onlooker's hooks on the way. The settings are global, so each visit puts
 * back the ones it found.
 */
#include "autoplay/gallery.h"

#include "app/game.h"
#include "autoplay/gallery_visit.h"
#include "board/state/game_data_manager.h"
#include "board/state/reset.h"
#include "engine/core/calendar.h"
#include "engine/robot/robot.h"
#include "engine/storage/resources.h"

namespace tavrinel::autoplay {

Visit::Visit(const TourOptions& options, const Progress& progress, const Settings& with, int level)
    : options_(options), settings_before_(settings()) {
  ResetGameState();
  settings() = with;
  // The seed depends on the level alone, so a repeated tour starts from the same chances.
  engine_ = std::make_unique<Engine>(EngineOptions{
      .seed = 1U + static_cast<unsigned>(level), .width = options.width, .height = options.height});
  DateTime today = Calendar::kHeadlessStart;
  today.hour = options.hour;
  calendar().Set(today);

  GameDataManager& data = *GameDataManager::Instance();
  data.setLevelNumber(progress.levels_passed);
  for (int passed = 1; passed <= progress.levels_passed; ++passed) {
    // Gives a fixed mixture: levels 1 to 7 get 3, 2, 2, 1, 1, 0 and 3 stars, and then it repeats.
    data.setLevelStar(passed, 3 - passed % 7 / 2);
  }
  // Hearts are changed by a difference, while coins are set outright.
  data.AddHeartNumber(progress.hearts - data.getHeartNumber());
  data.setCoinCountNumber(progress.coins);

  StartGame({.level = level > 0 ? std::optional(level) : std::nullopt});
  if (options.at_start) options.at_start();
}

Visit::~Visit() {
  // Has to run before the engine goes, as the onlooker may still use it. The settings are restored
  // only after that.
  if (options_.at_end) options_.at_end();
  engine_.reset();
  settings() = settings_before_;
}

void Visit::See(const std::string& sight, float seconds) const {
  robot::Run(seconds);
  if (options_.at_sight) options_.at_sight(sight);
}

void Visit::Open(std::string_view button, const std::string& sight) const {
  robot::TapWhenReady(button);
  See(sight);
}

// Works only for sights that offer a "close" button.
void Visit::Peek(std::string_view button, const std::string& sight) const {
  Open(button, sight);
  robot::TapWhenReady("close");
}

Settings WithoutAds() {
  Settings plain;
  plain.ads.enabled = false;
  return plain;
}

Settings WithEverything() {
  const std::filesystem::path art = DefaultAssetsDir() / "art/2x";
  Settings full;
  full.play_games.friends = {{"Bramble", 64, 150, art / "figures/stills/bear.png"},
                             {"Marigold", 31, 88, art / "figures/stills/lion.png"},
                             {"Old Tom of the Windmill", 12, 20, {}}};
  full.promotion.cross_promo_url = "https://example.com/apps.json";
  full.promotion.apps = {{"Dragon Dash", "com.example.dash", art / "figures/stills/dragon.png"},
                         {"Wheel of Acorns", "com.example.wheel", art / "ui/icons/wheel.png"}};
  full.more_game_url = {{"Dragon Dash", "https://example.com/dash"},
                        {"Wheel of Acorns", "https://example.com/wheel"}};
  full.recommended_app = full.more_game_url.front();
  full.store_page = "https://example.com/tavrinel";
  return full;
}

void TourEverything(const TourOptions& options) {
  for (const auto tour : {TourMenus, TourPlayPanels, TourLevels, TourPieces}) tour(options);
}

void SaveGallery(const std::string& folder, TourOptions options) {
  // The folder is captured by reference, which holds because the tours end before this function
  // returns. A sight such as "menu/tasks" lands in the subfolder "menu".
  options.at_sight = [&folder](const std::string& sight) {
    robot::Screenshot(folder + "/" + sight + ".png");
  };
  TourEverything(options);
}

}  // namespace tavrinel::autoplay
