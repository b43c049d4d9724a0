#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/session.h"
#include "board/state/g.h"
#include "engine/storage/files.h"
#include "support/paths.h"

namespace tavrinel::autoplay {
namespace {

/// The shipped levels whose board holds an energy tube.
std::vector<int> TubeLevels() {
  std::vector<int> levels;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    const auto path =
        SourceDir() / "assets/levels" / ("leveldata" + std::to_string(level) + ".txt");
    std::istringstream cells(ReadFile(path).value_or(""));
    for (std::string cell; cells >> cell;) {
      if (cell == "74" || cell == "77") {
        levels.push_back(level);
        break;
      }
    }
  }
  return levels;
}

class TubeLevel : public testing::TestWithParam<int> {};

TEST_P(TubeLevel, NoShotIsSpentWithNothingToShowForIt) {
  // Three shots at each angle, so that one which goes into a tube may find its way out covered by
  // the shots before it.
  constexpr int kShotsPerAngle = 3;
  for (int angle = 20; angle <= 160; ++angle) {
    std::vector<TraceLine> trace;
    GameOptions game{.moves =
                         std::vector<Move>(kShotsPerAngle, {.angle = static_cast<float>(angle)})};
    game.records.trace = [&trace](const TraceLine& line) { trace.push_back(line); };
    PlayLevel(GetParam(), game);
    ASSERT_EQ(trace.size(), kShotsPerAngle + 1) << angle;
    for (int shot = 1; shot <= kShotsPerAngle; ++shot) {
      const TraceLine& before = trace[shot - 1];
      const TraceLine& after = trace[shot];
      ASSERT_EQ(after.shots_left, before.shots_left - 1) << angle;
      // A shot that only drops itself scores, but to the player it is gone.
      EXPECT_FALSE(after.grid == before.grid && after.sub_boards == before.sub_boards)
          << "shot " << shot << " at " << angle << " degrees";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TubeLevel, testing::ValuesIn(TubeLevels()),
                         [](const testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(level.param);
                         });

}  // namespace
}  // namespace tavrinel::autoplay
