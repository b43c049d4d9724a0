/*
 * Starts the game with its options for a level and for the frame rate, steps it by whole frames
 * and checks what shows.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include "board/state/commondata.h"
#include "board/state/reset.h"
#include "engine/graphics/image.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

TEST(Game, ALevelOpenedDirectlyKeepsTheSwitchesAndItsNumberOnTheMap) {
  ResetGameState();
  const Engine engine({});
  // Stored before StartGame, so the start itself has to pick it up.
  prefs().SetInt("Viskel_music", 0);
  StartGame({.level = 37});
  robot::RunFrames(2);
  EXPECT_EQ(scene().name(), "MainPlayScene");
  EXPECT_EQ(Commondata::game_music, 0);

  scene().Load("MainMenuScene");
  robot::RunFrames(3);
  EXPECT_EQ(Commondata::level_number, 37);
}

TEST(Game, TheFrameRateCountsFramesDrawn) {
  ResetGameState();
  const Engine engine({.width = 120, .height = 200});
  StartGame({.fps = true});
  for (int i = 0; i < 24; ++i) {
    // One frame is drawn for every four run, so 15.00 drawn a second stands for 60 run.
    robot::RunFrames(4);
    CaptureFrame();
  }
  EXPECT_EQ(robot::TextOf("FPS"), "15.00");
}

}  // namespace
}  // namespace tavrinel
