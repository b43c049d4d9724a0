/*
 * Drives the play scene with simulated touches and checks which guide pages appear, when they hold
 * the game and what they leave behind. A test visits a level, sits through its goal panel, then
 * taps through the pages until none is on screen. What it checks afterwards is shared state: the
 * board, the stored page flags and the stock of rainbows.
 */
#include <set>

#include "board/state/game_data_manager.h"
#include "engine/graphics/pictures.h"
#include "engine/storage/preferences.h"
#include "support/play_level.h"
#include "ui/tutorial/lessons.h"

namespace tavrinel {
namespace {

class TutorialTest : public PlayLevelTest {
 protected:
  /// Visits a level and waits for its goal panel to come and go.
  void Visit(int number) {
    Load({.rows = {"1 2 3 1 2 3 1 2 3 1 2"}, .number = number});
    SitThroughGoalPanel();
  }

  // The panel must be seen open before its closing is awaited, or the second wait would pass at
  // once on a panel that has yet to open. A failed assertion leaves only this function; the test
  // itself runs on.
  static void SitThroughGoalPanel() {
    const Object& panel = *board().links.GameTargetPanel;
    ASSERT_TRUE(robot::RunUntil([&] { return panel.active(); }));
    ASSERT_TRUE(robot::RunUntil([&] { return !panel.active(); }));
    robot::RunFrames(2);
  }

  /// The number of the page on screen, or 0.
  static int PageShown() {
    for (int page = 1; page <= 32; ++page) {
      if (robot::Shown("PanelGuide/Panel_" + std::to_string(page) + "(Clone)")) return page;
    }
    return 0;
  }

  /// Taps through the pages and tells which they were.
  static std::vector<int> ReadPages() {
    std::vector<int> pages;
    // The limit ends the loop if a page refuses to go away. The longest list expected in this file
    // has two pages, so a third makes the comparison fail.
    while (PageShown() != 0 && pages.size() < 3) {
      EXPECT_TRUE(board().isGuide);
      pages.push_back(PageShown());
      robot::TapWhenReady("PanelGuide/next");
      robot::Run(0.3f);
    }
    return pages;
  }

  static int Rainbows() { return GameDataManager::Instance()->getNumClourBull(); }
};

TEST_F(TutorialTest, EveryPageShowsOnceAndThenTheGameIsFree) {
  // A multiset keeps repeats, so the count at the end catches a page shown twice as well as one
  // never shown.
  std::multiset<int> seen;
  for (const Lesson& lesson : Lessons()) {
    SCOPED_TRACE(lesson.level);
    Visit(lesson.level);
    // Comparing two truth values with "not equal" demands that exactly one of the images is up.
    EXPECT_NE(robot::Shown("ImageTwo") != nullptr, robot::Shown("ImageThree") != nullptr);
    for (const int page : ReadPages()) seen.insert(page);
    WaitUntilReady();
    EXPECT_FALSE(robot::Shown("planeGuideBack"));

    Visit(lesson.level);
    EXPECT_EQ(PageShown(), 0);
    EXPECT_FALSE(board().isGuide);
  }
  for (int page = 1; page <= 32; ++page) EXPECT_EQ(seen.count(page), 1) << page;
  EXPECT_EQ(pictures().missing(), std::vector<std::string>{});
}

TEST_F(TutorialTest, LevelsShowTheirPagesInOrder) {
  prefs().SetInt("guide_Panel_10_edit", 1);
  const std::pair<int, std::vector<int>> cases[] = {
      {3, {8, 3}}, {6, {}}, {9, {9}}, {20, {32}}, {301, {26, 27}}};
  for (const auto& [level, pages] : cases) {
    Visit(level);
    EXPECT_EQ(ReadPages(), pages) << level;
    EXPECT_FALSE(board().isGuide) << level;
  }
}

TEST_F(TutorialTest, APageHoldsTheLauncherAndCountsAsSeenAtOnce) {
  Visit(4);
  robot::Run(6);
  // With no page up this drag would fire, so an unchanged count shows that the launcher is held.
  const int shots = Commondata::current_bull_number;
  robot::Drag(PullPoint(90, 0), PullPoint(90));
  EXPECT_EQ(Commondata::current_bull_number, shots);
  // Nobody has tapped the page yet, so the flag has to be written when the page opens, not when it
  // is dismissed.
  EXPECT_EQ(prefs().GetInt("guide_Panel_4_edit", 0), 1);
}

TEST_F(TutorialTest, ImpatientTapsSkipNoPage) {
  Visit(3);
  robot::TapWhenReady("PanelGuide/next");
  // Unlike the call before it, this tap does not wait for the button. Level 3 shows page 8 and
  // then 3, so page 3 must still be up.
  robot::Tap("PanelGuide/next");
  robot::Run(2);
  EXPECT_EQ(PageShown(), 3);
}

TEST_F(TutorialTest, OnlyTheFirstAttemptOfAVisitIsTaught) {
  Visit(4);
  ReadPages();
  // Makes page 4 unread again, which leaves the repeated attempt as the only reason for it to stay
  // away.
  prefs().SetInt("guide_Panel_4_edit", 0);
  board().LoadNextLevel();
  SitThroughGoalPanel();
  EXPECT_FALSE(robot::Shown("PanelGuide"));
  EXPECT_FALSE(board().isGuide);
}

TEST_F(TutorialTest, TheFingerShowsHowToAimUntilThePlayerDoes) {
  Visit(1);
  EXPECT_FALSE(robot::Shown("panelFinger"));
  ReadPages();
  EXPECT_TRUE(robot::Shown("panelFinger"));
  Fire(90);
  EXPECT_FALSE(robot::Shown("panelFinger"));
}

TEST_F(TutorialTest, TheGiftLoadsARainbowAndTopsUpASmallStock) {
  // A stock below ten grows by three, so 9 becomes 12, while ten stays as it is.
  for (const auto& [before, after] : {std::pair{7, 10}, {9, 12}, {10, 10}}) {
    NewGame();
    // The setter is given a difference, hence the subtraction of the present stock.
    GameDataManager::Instance()->setNumClourBull(before - Rainbows(), 0);
    Visit(5);
    EXPECT_EQ(ReadPages(), (std::vector{6, 5}));
    EXPECT_TRUE(robot::Shown("GuideImage"));
    EXPECT_TRUE(board().isGuide);

    WaitUntilReady();
    EXPECT_EQ(Rainbows(), after);
    EXPECT_EQ(board().queue._shooter->type, kRainbowShot);
  }
}

}  // namespace
}  // namespace tavrinel
