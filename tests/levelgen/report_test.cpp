/*
 * Checks the written summary and the difficulty curve against a handful of made-up trials. The
 * games are built by count, so every expected percentage can be worked out by hand from the one
 * table that both tests share.
 */
#include "levelgen/report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavrinel::levelgen {
namespace {

using ::testing::HasSubstr;

Outcomes Games(int won, int lost, int stars = 3, double seconds = 100) {
  Outcomes games(won, Outcome{.won = true, .stars = stars, .seconds = seconds});
  // Lost games get a time but no stars, so the star shares rest on won games alone.
  games.insert(games.end(), lost, Outcome{.seconds = seconds});
  return games;
}

/// Ten games of each player on a few levels, each level missing a different aim.
std::map<int, Trial> Trials() {
  return {
      {1, {.skilled = Games(10, 0), .casual = Games(9, 1, 1)}},
      {2, {.skilled = Games(8, 2), .casual = Games(10, 0)}},
      {3, {.skilled = Games(4, 6), .casual = Games(2, 8, 2)}},
      {4, {.skilled = Games(5, 5), .casual = Games(6, 4)}},
      {5, {.skilled = Games(10, 0), .casual = Games(10, 0, 3, 300)}},
      {15, {.skilled = Games(10, 0, 2), .casual = Games(10, 0)}},
      {21, {.skilled = Games(8, 2, 3, 30), .casual = Games(10, 0)}},
  };
}

TEST(Report, TheSummaryNamesTheLevelsThatMissEachAim) {
  const std::string summary = Summary(Trials());
  // Levels 1 to 20 hold 60 skilled games, 47 of them won: 78.3 %, with level 3 lowest at 40 %. The
  // star shares are of the casual player's 57 wins: 9, 2 and 46. Times cover all 140 games, of
  // which ten last 30 seconds and ten last 300.
  for (const char* line : {
           "| 1 to 20 | 78.3 % | 40 % | 78.3 % |",
           "| 21 to 100 | 80.0 % | 80 % | 100.0 % |",
           "1 in 15.8 %, 2 in 3.5 %, 3 in 80.7 %.",
           "fewer than half of the games: 3.\n",
           "up to 20 that the skilled player won in fewer than nine games in ten: 2, 3, 4.\n",
           "three stars at least once: 85.7 %; not on 15.\n",
           "160, without three stars: 15.\n",
           "hardest of each 5 was easier in 1 of 1.\n",
           "one to four minutes: 85.7 %; shorter 7.1 %, longer 7.1 %.\n",
           "did not end: none.\n",
       }) {
    EXPECT_THAT(summary, HasSubstr(line));
  }
}

TEST(Report, TheCurveMarksEveryLevelThatTheSkilledPlayerLostHalfTheTime) {
  const std::string svg = DifficultyCurve(Trials(), "seeds 1 to 10");
  std::size_t marks = 0;
  for (std::size_t at = svg.find("r='3.5'"); at != std::string::npos;
       at = svg.find("r='3.5'", at + 1))
    ++marks;
  // Level 3, with 4 wins in 10, earns the mark; an even 5 in 10 on level 4 does not.
  EXPECT_EQ(marks, 1);
  EXPECT_THAT(svg, HasSubstr(">seeds 1 to 10</text>"));
}

}  // namespace
}  // namespace tavrinel::levelgen
