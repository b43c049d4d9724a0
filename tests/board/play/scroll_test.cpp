#include <gtest/gtest.h>

#include "board/grid/geometry.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

class ScrollTest : public PlayLevelTest {
 protected:
  static float BoardY() { return board().links.ball_parent->position().y; }
  static float Top() { return board()._boundRect.top(); }
  /// Where the top of the board is when its deepest row sits at its place above the launcher.
  static float TopFor(int deepest_row) { return kRowHeight * static_cast<float>(deepest_row) + 54; }
};

/// A column of stones that ends in four rows of reds, from row 10 to row 13.
std::vector<std::string> RedTail() {
  std::vector<std::string> rows(10, "- - - - - 31");
  rows.insert(rows.end(), {"- - - - - 2", "- - - - - 2", "- - - - - 2", "- - - - 2 2"});
  return rows;
}

TEST_F(ScrollTest, TheBoardWaitsAMomentThenSlidesAFifthOfASecondForEachRow) {
  Open({.rows = RedTail()});
  EXPECT_NEAR(Top(), TopFor(13), 0.01f);
  Fire(90, 2);
  robot::Run(0.15f);
  EXPECT_NEAR(BoardY(), TopFor(13), 0.01f) << "it waits a fifth of a second";
  robot::Run(0.45f);
  EXPECT_LT(BoardY(), TopFor(11));
  EXPECT_GT(BoardY(), TopFor(9) + 1);
  robot::Run(0.45f);
  EXPECT_NEAR(BoardY(), TopFor(9), 0.01f) << "four rows take 0.8 s";
  EXPECT_NEAR(Top(), TopFor(9), 0.01f);

  NewGame();
  Open({.rows = {"1", "2", "3", "4", "5"}});
  EXPECT_NEAR(Top(), TopFor(Scroll::show_rows), 0.01f) << "eight rows are kept in view";
}

TEST_F(ScrollTest, UnderTheCeilingClearedRowsBringTheBoardDownAtOnceAndItStaysTogether) {
  Open({.rows = RedTail(), .type = kCeiling});
  Fire(90, 2);
  robot::Run(0.3f);
  const float cap = 2 * G::radius + kRowHeight * 11;
  EXPECT_NEAR(Top(), cap, 2);
  EXPECT_NEAR(BoardY(), cap, 2);
  robot::Run(1);
  EXPECT_NEAR(Top(), cap - 5 * 1.3f, 0.5f) << "and the ceiling sinks on";
  EXPECT_NEAR(BoardY(), Top(), 0.01f) << "the bubbles are drawn where the rules have them";
}

}  // namespace
}  // namespace tavrinel
