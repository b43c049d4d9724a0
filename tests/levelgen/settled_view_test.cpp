#include <gtest/gtest.h>

#include "board/grid/geometry.h"
#include "board/play/scroll.h"
#include "engine/scene/scene.h"
#include "levelgen/checker.h"
#include "support/paths.h"
#include "support/play_level.h"

namespace tavrinel::levelgen {
namespace {

constexpr int kLevels = 500;

/// The real play scene on the shipped level files.
class SettledView : public PlayLevelTest {
 protected:
  static std::filesystem::path Folder() { return SourceDir() / "assets/levels"; }

  /// Opens a shipped level and waits for the board's first scroll to end, behind the tutorial's
  /// page if the level has one.
  void OpenShipped(int number) {
    NewGame(EngineOptions{.text_dir = Folder().string()});
    Commondata::level_number = number;
    scene().Load("MainPlayScene");
    robot::RunFrames(1);
    const Scroll& scroll = board().scroll;
    if (!robot::RunUntil([&] { return scroll.ball_is_move && !scroll.is_first_loader; }))
      throw robot::Failure("the board never settled");
  }

  /// The row that sits at the foot of the view, from where the game has put the top of the board:
  /// the scroll keeps the deepest row it shows 54 below the top of the board and a row's height
  /// apart from the next.
  static float FootRow() { return (board()._boundRect.top() - 54) / kRowHeight; }
};

// The checker judges what the player sees at the start by its own reading of the files: here the
// game loads each level and scrolls, and the foot of its view must be the checker's.
TEST_F(SettledView, EveryShippedLevelSettlesWhereTheCheckerSaysItDoes) {
  for (int number = 1; number <= kLevels; ++number) {
    const Level level = ReadLevel(number, Folder());
    // A turning board does not scroll.
    if (level.kind().pivot != 0) continue;
    OpenShipped(number);
    // Fewer rows than the view holds show from row 0.
    const int foot = std::max(SettledRow(level), Scroll::show_rows);
    EXPECT_NEAR(FootRow(), static_cast<float>(foot), 0.01f)
        << "level " << number << ", sub-board " << level.header.add_type;
  }
}

}  // namespace
}  // namespace tavrinel::levelgen
