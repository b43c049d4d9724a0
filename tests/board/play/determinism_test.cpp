/*
 * Plays one fixed course of eight shots three times and compares the notes taken after each shot,
 * so that a game is shown to follow from its seed. The third play repeats the first one's seed
 * after a different game, with frames captured and looks_rng drawn from along the way.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

class DeterminismTest : public PlayLevelTest {
 protected:
  /// Plays on a board of picked colours and obstacles, and notes where each shot left the game.
  std::vector<std::string> Play(std::uint64_t seed, bool watched) {
    NewGame({.seed = seed, .width = 120, .height = 200});
    Open({{"1 2 3 1 2 3 1 2 3 1 2", "0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0 0 0",
           "0 0 32 0 0 0 0 46 0 0", "0 0 0 0 0 0 0 0 0 0 0", "- 47 - 0 0 0 0 - 47 -"}});
    std::vector<std::string> course;
    for (const float angle : {90, 70, 110, 45, 135, 80, 100, 60}) {
      Fire(angle);
      for (int i = 0; i < 4; ++i) {
        robot::Run(0.5f);
        if (!watched) continue;
        CaptureFrame();
        looks_rng().Next();
      }
      for (const std::string& row : Rows()) course.push_back(row);
      course.push_back(std::to_string(Commondata::current_Fraction));
      course.push_back(std::to_string(game_clock().frame()));
    }
    // One more draw tells whether the generator stands at the same point, even where the boards
    // happen to agree.
    course.push_back(std::to_string(rng().Next()));
    return course;
  }
};

TEST_F(DeterminismTest, OneSeedGivesOneGameWhateverWasPlayedBeforeAndHoweverItLooks) {
  const std::vector<std::string> first = Play(5, false);
  // Without this, a course that ignored its seed would pass.
  EXPECT_NE(Play(6, false), first);
  EXPECT_EQ(Play(5, true), first);
}

}  // namespace
}  // namespace tavrinel
