/*
 * Holds the autoplay forecast against the real game. A test opens a level, has Look take a picture
 * of the board, asks Forecast or Imagine what a shot will do to that picture, and then really
 * fires the same shot. The picture has to be taken before firing, because the shot changes the
 * board. One test compares resting places over a range of angles and asks for a share of hits per
 * board; the other compares which cells are filled afterwards.
 */
#include <gtest/gtest.h>

#include "autoplay/aftermath.h"
#include "autoplay/hand.h"
#include "autoplay/trajectory.h"
#include "support/play_level.h"

namespace tavrinel::autoplay {
namespace {

class ForecastTest : public PlayLevelTest {
 protected:
  /// Fires, and tells where the shot came to rest.
  static Landing FireAndWatch(const Sight& sight, float angle) {
    // The shot is held before firing, since it leaves the shooter's place. Its row is set to -1
    // first, so a shot that was never given a cell, or whose bubble is gone by the end, gives an
    // empty Landing and not an old cell.
    const Ref<Bubble> shot = board().queue._shooter;
    shot->SetGrid(-1, -1);
    PullPocket(board(), angle);
    robot::Release();
    robot::RunUntil([] { return !board().flight._fired; });
    if (!shot || shot->row < 0) return {};
    const int place = board().flight.AddCollider ? 1 : 0;
    return {place, CellSet::SpotOf({shot->row - sight.boards[place].first_row, shot->col})};
  }
};

const std::string kFull = "1 2 3 4 1 2 3 4 1 2 3";
const std::string kFullOdd = "3 4 1 2 3 4 1 2 3 4";
const std::vector<std::string> kWheel = {"-",
                                         "-",
                                         "- - - - 1 2 3",
                                         "- - - 2 3 1 2",
                                         "- - - 3 1 15 3 1",
                                         "- - - 2 3 1 2",
                                         "- - - - 1 2 3"};

// Full rows alternate between 11 and 10 bubbles, as odd rows are one cell shorter. Under(2, rest)
// puts `rest` at row 2; keep `full_rows` even, or the rows of `rest` that are written for an even
// row fall on an odd one.
std::vector<std::string> Under(int full_rows, const std::vector<std::string>& rest) {
  std::vector<std::string> rows;
  for (int row = 0; row < full_rows; ++row) rows.push_back(row % 2 == 0 ? kFull : kFullOdd);
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

TEST_F(ForecastTest, ShotsLandWhereTheyAreForecast) {
  struct Case {
    const char* name;
    TestLevel level;
    /// The share of all angles for which the forecast must hold.
    double accuracy;
  };
  std::vector<std::string> turning = kWheel;
  turning[4] = "- - - 3 1 53 3 1";
  const Case cases[] = {
      {"ceiling and gaps", {.rows = {"1 - - - 2 3 - - - - 4", "2 - - - 1 - - - - 3"}}, 1},
      {"a tall board", {.rows = Under(30, {"1 - - 2 - - - 3 - - 4", "2 - - 1 - - - 4"})}, 1},
      {"a turning board", {.rows = turning, .type = kTurningMonster, .goal = 1}, 1},
      {"a wheel",
       {.rows = Under(2, {"-", "-", "-", "-", "- - - - - 80"}),
        .add_type = kRotatingSubBoards,
        .layout = kWheel},
       1},
      {"a hung board",
       {.rows = Under(2, {"- - - - - 81", "-", "-", "-", "- - - - - 80"}),
        .add_type = kHungSubBoard,
        .layout = {"- - - 1 2 3 4 1", "- - - 3 4 1 2"}},
       0.9},
      {"planks", {.rows = Under(2, {"1 - - 2 - - - 3 - - 4", "207 - 47 47 - - - 47 - 208"})}, 0.9},
      {"bounce boards", {.rows = Under(2, {"- - 70 - - - - - 72", "- - 69 - - - - 71"})}, 0.9},
      {"a windmill", {.rows = Under(2, {"- - - - 49 49", "- - - 49 48 49", "- - - - 49 49"})}, 0.8},
      {"a laser", {.rows = Under(2, {"- - - 1 - - - 2", "- - - 91 - - - 92"})}, 0.95},
      {"a tube", {.rows = Under(2, {"- - - 1", "- - 2", "- - - 73", "- - 74", "- - - 75"})}, 0.85},
  };
  for (const Case& test : cases) {
    int tries = 0;
    int hits = 0;
    // The angles 21, 25, ... 157 make 35 tries, so an accuracy of 0.9 asks for 31.5 and thus at
    // least 32 hits. Each try starts a new game, as the shot before it changed the board.
    for (int angle = 21; angle < 160; angle += 4, ++tries) {
      NewGame();
      Open(test.level);
      robot::Run(1);
      const Sight sight = Look(board());
      const auto degrees = static_cast<float>(angle);
      hits += Forecast(sight, degrees).landing == FireAndWatch(sight, degrees) ? 1 : 0;
    }
    EXPECT_GE(hits, test.accuracy * tries) << test.name;
  }
}

TEST_F(ForecastTest, LandingsLeaveWhatIsImagined) {
  // Each piece hangs over the middle of a board that has a group, a loose end and wrapped bubbles.
  for (const int shot : {1, 2, 13, 14}) {
    for (const int piece : {1, 32, 33, 34, 35, 36, 37, 38, 39, 41, 44, 46}) {
      if (shot == kRangeShot && piece == kLightning) continue;  // strikes a colour by chance
      NewGame();
      Open({.rows = Under(2, {"- - 4 22 1 3 35 2 4", "- - 3 1 1 " + std::to_string(piece) + " 34 2",
                              "- - - 2 - - - 4"})});
      LoadShot(shot);
      const Sight sight = Look(board());
      const Landing landing = Forecast(sight, 90).landing;
      const BoardSight& seen = sight.boards[0];
      const Filling imagined = Imagine(seen, seen.filling, landing.spot, sight.shot).filling;
      FireAndWatch(sight, 90);
      const Filling left = Look(board()).boards[0].filling;
      // The two differences joined are the cells filled in just one of the boards. Colours are not
      // compared, only whether a cell is filled.
      EXPECT_FALSE((left.occupied - imagined.occupied) | (imagined.occupied - left.occupied))
          << "shot " << shot << " beside " << piece;
    }
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
