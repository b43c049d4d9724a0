#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/play/bubble_manager.h"
#include "board/rules/classic_rules.h"
#include "board/state/game_type.h"
#include "engine/engine.h"
#include "engine/robot/robot.h"

namespace tavrinel {

/// A level written out in a test. Rows are lines of a level file, such as "1 2 - 34".
struct TestLevel {
  std::vector<std::string> rows;
  int type = kRescue;
  int shots = 30;
  /// By default out of reach, so that the level goes on.
  int goal = 99;
  int add_type = kNoSubBoard;
  std::vector<std::string> layout{};
  /// One without a tutorial.
  int number = 7;
};

/// A small board of three colours around the pivot `pivot` at (4, 5), for the turning types and
/// for a rotating sub-board's layout.
std::vector<std::string> WheelRows(int pivot);

/// The real play scene, headless and without ads, on a level of the test's own.
class PlayLevelTest : public testing::Test {
 protected:
  PlayLevelTest() { NewGame(); }

  /// Starts again as a new player, for the next case of a table.
  void NewGame(std::uint64_t seed = 1) { NewGame(EngineOptions{.seed = seed}); }
  void NewGame(const EngineOptions& options);
  /// Ends the game and its engine.
  void EndGame() { engine_.reset(); }

  /// Opens the play scene; the level is laid out and its opening has yet to play.
  void Load(const TestLevel& level);
  /// Opens the play scene and waits until the first shot can be fired.
  void Open(const TestLevel& level);
  /// Runs until a shot can be fired.
  static void WaitUntilReady();

  static BubbleManager& board() { return *BubbleManager::Find(); }

  /// Changes the bubble in the launcher.
  static void LoadShot(int type);
  /// The point of the screen to pull the pocket to for an angle.
  static Vec2 PullPoint(float angle, float length = 60);
  /// Pulls the pocket and lets go; the shot has just left.
  static void Release(float angle);
  /// Waits for the launcher, fires (a shot of `type`, unless that is 0) and runs until the shot has
  /// landed or is lost.
  static void Fire(float angle, int type = 0);

  /// Puts a shot of `type` straight into a cell, with no flight, and runs a board's rules on it.
  static void Land(Index cell, int type);
  static void Land(BoardRules& rules, SubBoard& sub_board, Index cell, int type);

  /// The rows of a store as a level file would write them, without the empty cells at their ends.
  static std::vector<std::string> Rows(const CellStore& cells);
  static std::vector<std::string> Rows() { return Rows(board()._grid); }

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace tavrinel
