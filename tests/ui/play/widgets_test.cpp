/*
 * Checks that the widgets of the play scene follow the state of the game: goal pages and icons,
 * rescue emblems, the counter, the stars in flight and on the win panel, the streak bar and the
 * time gauge. A test opens a small level, fires or changes the score and the goal through the
 * referee or Commondata, and reads what is shown under known names. Some compare two places that
 * must agree, such as the win panel and the map. The gauge's test needs no engine and calls its
 * function directly.
 */
#include <optional>

#include "board/state/object_names.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/play_level.h"
#include "support/rescue_emblems.h"
#include "ui/play/streak_bar.h"
#include "ui/play/time_gauge.h"

namespace tavrinel {
namespace {

using robot::Shown;
using robot::TextOf;

class PlayWidgets : public PlayLevelTest {
 protected:
  /// Which of the three stars at these names are shown, such as "*-*".
  static std::string Stars(const std::string& prefix, const std::string& suffix = "") {
    // The suffix "Move" asks for the stars in flight, as in "starLeftMove"; the prefix "StarImage"
    // alone asks for those that have arrived.
    std::string stars;
    for (const char* side : {"Left", "Middle", "Right"})
      stars += Shown(prefix + side + suffix) ? '*' : '-';
    return stars;
  }
};

TEST_F(PlayWidgets, EachGameTypeHasItsGoalPageAndIcon) {
  const std::pair<int, const char*> icons[] = {
      {kTimed, "time gauge"},      {kTopRow, "topTarget"},
      {kRescue, "saveTarget"},     {kTurningMonster, "xhuanzhuanTarget"},
      {kBears, "diaoluoTarget"},   {kCeiling, "ceiling goal"},
      {kTurningEnergy, "energy"},  {kLions, "diaoluoTiger"},
      {kDragons, "diaoluoDragon"},
  };
  for (const auto& [type, icon] : icons) {
    NewGame();
    Load({.rows = {"1 2 3"}, .type = type, .goal = 10});
    robot::Run(1);
    // Looks for the pages and icons of all the types, so that one shown for the wrong type fails
    // as well as one that is missing.
    for (const auto& [other, other_icon] : icons) {
      EXPECT_EQ(Shown(names::GoalPage(other)) != nullptr, other == type);
      EXPECT_EQ(Shown(std::string("top bar/") + other_icon) != nullptr, other == type);
    }
    EXPECT_EQ(Shown("CurrentNumber") != nullptr, type != kTimed && type != kCeiling);
    EXPECT_EQ(Shown("time_gameobj") != nullptr, type == kTimed);
    EXPECT_EQ(Shown("other_gamobj") != nullptr, type != kTimed && type != kCeiling);
    robot::Run(2.9f);
    EXPECT_FALSE(board().isGuide || Shown("time_gameobj") || Shown("other_gamobj"));
    EXPECT_EQ(pictures().missing(), std::vector<std::string>());
  }
}

TEST_F(PlayWidgets, ARescueShowsTheAnimalThatTheLevelCages) {
  // Rabbits sit in the small cages, puppies in the middle ones and pandas in the big ones; the
  // lowest cage is the one seen first.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"1 51 2"}, "ui/goals/type3"},
      {{"1 55 2"}, "ui/goals/type3_puppy"},
      {{"1 55 2", " 1 51"}, "ui/goals/type3"},
      {{" 1 51", "1 55 2"}, "ui/goals/type3_puppy"},
      {{"1 51 2", "- 57 57", "57 56 57", "- 57 57"}, "ui/goals/type3_panda"},
  };
  // The third and fourth cases hold the same two rows in either order, so the place of a cage must
  // decide and not its kind. In the last, the 56 ringed by 57s is the big cage, below a small one.
  for (const auto& [rows, picture] : cases) {
    NewGame();
    Load({.rows = rows, .type = kRescue, .goal = 1});
    robot::Run(1);
    EXPECT_EQ(Shown("top bar/saveTarget")->Get<Sprite>()->path(), picture) << rows[0];
    EXPECT_EQ(Shown("target3/illustration")->Get<Sprite>()->path(), picture) << rows[0];
  }
}

TEST_F(PlayWidgets, EachEmblemOfARescueShowsTheAnimalOfTheLowestCage) {
  for (const auto& [level, picture] : kShippedRescueEmblems) {
    SCOPED_TRACE(level);
    NewGame();
    // Loaded by number without the fixture's Load, which would write a test's own rows over the
    // shipped level.
    Commondata::level_number = level;
    scene().Load("MainPlayScene");
    robot::Run(1);
    EXPECT_EQ(Shown("target3/illustration")->Get<Sprite>()->path(), picture);
    EXPECT_EQ(Shown("top bar/saveTarget")->Get<Sprite>()->path(), picture);

    // The last two shots: the one in the launcher and the one waiting.
    WaitUntilReady();
    // With nothing left to refill the queue, two shots bring up the offer of more, however many
    // the level grants.
    Commondata::current_bull_number = 0;
    Fire(80);
    Fire(100);
    ASSERT_TRUE(robot::RunUntil([] { return Shown("plan_bubble") != nullptr; }, 20));
    EXPECT_EQ(Shown("plan_bubble/loseText3/icon")->Get<Sprite>()->path(), picture);
  }
}

TEST_F(PlayWidgets, TheCounterStopsAtTheGoalAndBoostersComeWithLevelFive) {
  Open({.rows = {"1 2 3"}, .goal = 10, .number = 6});
  // Two past the goal of 10, which the counter must not show.
  board().referee.setTargetCurNum(12);
  EXPECT_EQ(TextOf("CurrentNumber") + TextOf("dot") + TextOf("TargetNumber"), "10/10");
  // Levels 4 and 5 stand on either side of the step: the swap button comes with both, the boosters
  // only with the second.
  for (const int level : {4, 5}) {
    Load({.rows = {"1 2 3"}, .number = level});
    EXPECT_FALSE(Shown("Exchange"));
    robot::Run(2.1f);
    EXPECT_TRUE(Shown("Exchange"));
    EXPECT_EQ(Shown("Panel_Props") != nullptr, level == 5);
  }
}

TEST_F(PlayWidgets, StarsFlyOneToAScoreChangeAndTheHighestFirst) {
  Open({.rows = {"1 2 3"}});
  Referee& referee = board().referee;
  // The first star is due at 275, a third of full marks of 825, so 274 sends none and one point
  // more does. The bar then stands at 1/3.
  referee.ChangeFraction(274);
  EXPECT_EQ(Stars("star", "Move"), "---");
  referee.ChangeFraction(1);
  EXPECT_EQ(Stars("star", "Move"), "*--");
  EXPECT_FLOAT_EQ(Shown("score bar")->Get<ProgressBar>()->value(), 1.0f / 3);
  // The star must still be on its way at 1.9 and have arrived by 2.1.
  robot::Run(1.9f);
  EXPECT_EQ(Stars("StarImage"), "---");
  robot::Run(0.2f);
  EXPECT_EQ(Stars("StarImage"), "*--");
  EXPECT_EQ(audio().TimesPlayed("moveToPoint"), 1);

  // This passes both remaining marks at once, yet only the highest star sets off; the next change,
  // of a single point, sends the middle one.
  referee.ChangeFraction(5000);
  EXPECT_EQ(Stars("star", "Move"), "--*");
  referee.ChangeFraction(1);
  EXPECT_EQ(Stars("star", "Move"), "-**");

  // Restarts with two stars still in flight, which must not land in the new attempt.
  robot::Tap("ButtonPause");
  robot::TapWhenReady("drawer/restart");
  WaitUntilReady();
  EXPECT_EQ(Stars("StarImage"), "---") << "no star of the last attempt arrives";
  referee.ChangeFraction(275);
  EXPECT_EQ(Stars("star", "Move"), "*--");
}

TEST_F(PlayWidgets, TheStreakBarFollowsMatchesInARow) {
  std::vector<std::string> rows{"5 6 5 6 5 6 5 6 5 6 5"};
  // The 3s end up lowest and the 1s highest, so shots of 3, 2 and 1 each match the row that hangs
  // lowest at the time.
  for (const char* colour : {"1", "2", "3"}) {
    rows.push_back(std::string("- - - ") + colour + " " + colour + " " + colour + " " + colour);
  }
  Open({.rows = rows});
  const RewardProgress& bar = *FindComponent<RewardProgress>();
  Fire(90, 3);
  EXPECT_FALSE(bar.slid_in());
  Fire(90, 2);
  Fire(90, 1);
  EXPECT_TRUE(bar.slid_in());
  EXPECT_FLOAT_EQ(bar.pro->value(), 0.6f);
  EXPECT_EQ(bar.streakNumber->path(), "ui/play/streak_3");
  // A 4 matches nothing and ends the streak. The bar then drains, from 0.6 to about 0.3 after 0.6,
  // and has slid out by 1.3.
  Fire(90, 4);
  robot::Run(0.6f);
  EXPECT_NEAR(bar.pro->value(), 0.3f, 0.03f);
  robot::Run(0.7f);
  EXPECT_FALSE(bar.slid_in());
}

TEST_F(PlayWidgets, TheWinPanelShowsTheStarsEarnedThenItsButtons) {
  for (const int stars : {0, 3}) {
    SCOPED_TRACE(stars);
    NewGame();
    const LogCapture log;
    Open({.rows = {"- - - - 1 1 1"}, .type = kTopRow, .goal = 11});
    Fire(90, 1);
    // Full marks decide the stars: 1e9 is far beyond this win's score and gives none, while 1 is
    // passed at once and gives all three.
    Commondata::max_Fraction = stars == 0 ? 1e9f : 1;
    ASSERT_TRUE(robot::RunUntil([] { return Shown("planwin/next") != nullptr; }));
    EXPECT_EQ(Commondata::current_game_star, stars);
    for (const char* star : {"planwin/star1", "planwin/star2", "planwin/star3"}) {
      EXPECT_EQ(Shown(star) != nullptr, stars == 3) << star;
    }
    EXPECT_EQ(log.Has("winstar Num is error"), stars == 0);
  }
}

TEST_F(PlayWidgets, TheWinPanelAndTheMapLightTheSameStars) {
  // Where the lit stars stand: "L", "M" and "R" for left of, at and right of the middle of `whole`.
  const auto lit = [](const std::string& whole) {
    std::string places;
    const Vec2 middle = Shown(whole)->position();
    for (const int star : {1, 2, 3}) {
      const Object* shown = Shown(whole + "/star" + std::to_string(star));
      if (!shown) continue;
      // Up to 1 to either side still counts as the middle.
      const float x = shown->position().x - middle.x;
      places += x < -1 ? 'L' : x > 1 ? 'R' : 'M';
    }
    // Sorted, so that only the places count and not which star stands where: a middle star1 with a
    // left star2 gives "LM", as the reverse does.
    std::ranges::sort(places);
    return places;
  };
  // Plays the level to its win panel, with full marks `full` if given; gives the final score.
  const auto win = [&](std::optional<float> full) {
    NewGame();
    scene().Load("MainMenuScene");  // as a player comes to the level
    robot::RunFrames(3);
    Open({.rows = {"- - - - 1 1 1"}, .type = kTopRow, .goal = 11});
    if (full) Commondata::max_Fraction = *full;
    Fire(90, 1);
    EXPECT_TRUE(robot::RunUntil([] { return Shown("planwin/next") != nullptr; }));
    return Commondata::current_Fraction;
  };
  // Measures the score with full marks as they are. NewGame uses the same seed each time, so the
  // wins below score the same.
  const float score = win(std::nullopt);
  // The extra half keeps the score clear of the marks: for 2 stars full marks are score * 3 / 2.5,
  // so the score is 2.5 thirds of them.
  for (const int stars : {1, 2, 3}) {
    SCOPED_TRACE(stars);
    // Full marks set so that the same win earns `stars`.
    win(score * 3 / (stars + 0.5f));
    ASSERT_EQ(Commondata::current_game_star, stars);
    const std::string on_the_panel = lit("planwin");
    EXPECT_EQ(on_the_panel.size(), stars);

    robot::TapWhenReady("planwin/back");
    // The map's objects are named by level number, and 7 is the default of TestLevel.
    ASSERT_TRUE(robot::RunUntil([] { return Shown("7/star1") || Shown("7/star2"); }, 5));
    EXPECT_EQ(lit("7"), on_the_panel);
  }
}

TEST(TimeGauge, LightsSegmentsInWholeSteps) {
  // The cases fit steps of 60 / 8 = 7 whole seconds, rounded up and capped at 8: 50 gives 8, 49
  // and 43 give 7, 42 gives 6. With 7 seconds allowed the whole step would be 0, and all 8
  // segments are expected.
  const struct {
    int seconds, allowed, lit;
  } cases[] = {{60, 60, 8}, {50, 60, 8}, {49, 60, 7}, {43, 60, 7}, {42, 60, 6},
               {7, 60, 1},  {1, 60, 1},  {0, 60, 0},  {1, 7, 8}};
  for (const auto& c : cases) EXPECT_EQ(LitSegments(c.seconds, c.allowed), c.lit) << c.seconds;
}

}  // namespace
}  // namespace tavrinel
