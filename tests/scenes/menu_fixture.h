#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "board/state/reset.h"
#include "engine/engine.h"
#include "engine/robot/robot.h"
#include "scenes/scenes.h"

namespace tavrinel {

/// A new player's game without services, before its first scene.
class MenuFixture : public testing::Test {
 protected:
  MenuFixture() { Launch({}); }

  void Launch(const EngineOptions& options) {
    engine_.reset();
    ResetGameState();
    engine_.emplace(options);
    RegisterScenes();
  }

  static GameDataManager& data() { return *GameDataManager::Instance(); }
  static int coins() { return data().getCoinCountNumber(); }

  static void Open(const char* scene_name) {
    scene().Load(scene_name);
    robot::RunFrames(3);
  }

  /// Opens the map and puts the daily reward away uncollected.
  static void OpenMap() {
    Open("MainMenuScene");
    if (robot::Shown("DailyRewardPanel")) Use("DailyRewardPanel/close");
  }

  /// Taps, and waits for the panels to ease in and out.
  static void Use(std::string_view button) {
    robot::Tap(button);
    robot::Run(0.35f);
  }

  /// Leaves things as the board does when a level is first passed, after a visit to the map.
  static void PassForTheFirstTime(int level, int stars, bool next) {
    data().setLevelNumber(level - 1);
    OpenMap();
    data().setLevelNumber(level);
    data().OweFirstPass(level, stars);
    Commondata::level_number = level;
    Commondata::dogcan_move = Commondata::game_win_or_lose = true;
    Commondata::isNext = next;
  }

  std::optional<Engine> engine_;
};

}  // namespace tavrinel
