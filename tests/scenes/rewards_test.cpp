/*
 * Plays the daily reward, the lucky wheel and the tasks through their panels and compares the
 * coins before and after with what each should pay. The game looks at the date, at an owed spin
 * and at the task counts when a scene opens, so the tests first set the calendar, the game data or
 * the preferences and then open the scene. Opening the same scene twice is the usual way to show
 * that something is not paid or shown again. The fixture's helpers act on what is on screen and
 * return the amounts, which leaves the expected numbers in the tests.
 */
#include <fmt/core.h>

#include <algorithm>

#include "board/state/stored_keys.h"
#include "engine/core/calendar.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"
#include "scenes/menu_fixture.h"
#include "ui/map/scroll_limits.h"
#include "ui/menu/daily_reward.h"
#include "ui/menu/lucky_wheel.h"

namespace tavrinel {
namespace {

using namespace robot;

/// The last minute of a day, of a month and of a leap year.
constexpr DateTime kEves[] = {{2026, 3, 14, 23, 59}, {2026, 4, 30, 23, 59}, {2028, 12, 31, 23, 59}};

class RewardsTest : public MenuFixture {
 protected:
  // "none" stands for a hidden badge, which keeps it apart from a badge that is shown with some
  // text.
  static std::string Badge() { return Shown("tasks/badge") ? TextOf("tasks/badge") : "none"; }

  static std::string Progress(int kind) {
    return TextOf(fmt::format("task{}/current", kind)) + "/" +
           TextOf(fmt::format("task{}/target", kind));
  }

  /// Scrolls to a task, claims all it offers and gives the coins of each claim.
  static std::vector<int> ClaimAll(int kind) {
    // Rows lie 130 apart and kinds count from 1, so task 4 needs a scroll of 390. Without it the
    // claim button of a lower row could lie outside the list's view.
    Shown("TaskPanel/list")->Get<ScrollView>()->ScrollTo(130.0f * static_cast<float>(kind - 1));
    const std::string button = fmt::format("task{}/claim", kind);
    std::vector<int> paid;
    // Each claim may bring up the next stage with the same button. The limit of ten ends the loop
    // if the button never goes away, and the overlong list then fails the comparison.
    while (Shown(button) && paid.size() < 10) {
      const int before = coins();
      Tap(button);
      paid.push_back(coins() - before);
    }
    return paid;
  }

  /// Spins to the end and gives what the spin cost.
  static int Spin() {
    const int before = coins();
    Tap("spin");
    // The price is taken at the tap and the prize paid at the end, so this reading splits the two.
    // From 100 coins, a price of 10 and a prize of 40 give 90 here and 130 at the end: the spin
    // cost 10 and won 40.
    const int paid_up = coins();
    robot::Run(0.5f);
    // A second tap while the wheel turns must not charge again; a charge would show up in the
    // comparison of coins and prize below.
    Tap("spin");
    EXPECT_TRUE(RunUntil([] { return !FindComponent<LuckySpin>()->turning(); }));

    // Going through a direction brings whole turns back into the range of `PrizeAt`, so 405.5
    // becomes 45.5. The half degree guards an arrow resting on an edge against rounding: 44.99
    // would read as the sector that pays 10, while 45.49 reads as the one that pays 80.
    const float arrow = AngleOf(Direction(Shown("arrow")->rotation() + 0.5f));
    EXPECT_EQ(coins() - paid_up, LuckySpin::PrizeAt(arrow));
    EXPECT_EQ(TextOf("prize/Label"), fmt::format("x {}", coins() - paid_up));
    EXPECT_EQ(TextOf("my coins/num"), std::to_string(coins()));
    return before - paid_up;
  }
};

// On each date the first opening shows the panel and the second does not.
TEST_F(RewardsTest, TheDailyRewardShowsOnceADayAcrossMidnightMonthAndYear) {
  for (const DateTime& eve : kEves) {
    calendar().Set(eve);
    for (const bool new_day : {true, false}) {
      Open("MainMenuScene");
      EXPECT_EQ(Shown("DailyRewardPanel") != nullptr, new_day) << eve.month;
    }
    // Sixty seconds take 23:59 over midnight, so the next opening falls on a new date, in two of
    // the cases also in a new month and in one in a new year.
    calendar().Advance(60);
    for (const bool new_day : {true, false}) {
      Open("MainMenuScene");
      EXPECT_EQ(Shown("DailyRewardPanel") != nullptr, new_day) << eve.month;
    }
  }
  EXPECT_EQ(data().getRewardTime(), 1) << "only collecting moves the cycle on";
}

// The opening in 2031 sets the date to beat. Openings at an earlier date must not lower it, so the
// panel stays away even on the same day in 2031 and returns on the first of January 2032.
TEST_F(RewardsTest, TheDailyRewardComesBackOnceTheRealDatePassesAClockSetYearsAhead) {
  calendar().Set({2031, 12, 31, 12, 0});
  Open("MainMenuScene");
  calendar().Set({2026, 3, 14, 12, 0});
  Open("MainMenuScene");
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  calendar().Set({2031, 12, 31, 23, 0});
  Open("MainMenuScene");
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  calendar().Set({2032, 1, 1, 0, 30});
  Open("MainMenuScene");
  EXPECT_TRUE(Shown("DailyRewardPanel"));
}

// The order of whole dates decides. Two cases would catch a comparison of the day within the year
// alone: 2 January 2027 has a lower day number than 14 March 2026 and still pays, and 1 September
// 2025 has a higher one and does not.
TEST_F(RewardsTest, TheDailyRewardPaysOnlyOnALaterDateThanItLastShowedOn) {
  struct Case {
    const char* name;
    std::vector<std::pair<DateTime, bool>> starts;  // the date, and whether the panel shows
  };
  const Case cases[] = {
      {"same day", {{{2026, 3, 14, 9, 0}, true}, {{2026, 3, 14, 21, 0}, false}}},
      {"next day", {{{2026, 3, 14, 9, 0}, true}, {{2026, 3, 15, 9, 0}, true}}},
      {"a day back",
       {{{2026, 3, 14, 9, 0}, true}, {{2026, 3, 13, 9, 0}, false}, {{2026, 3, 14, 9, 0}, false}}},
      {"a year back",
       {{{2026, 3, 14, 9, 0}, true}, {{2025, 3, 14, 9, 0}, false}, {{2025, 9, 1, 9, 0}, false}}},
      {"a year on", {{{2026, 3, 14, 9, 0}, true}, {{2027, 1, 2, 9, 0}, true}}},
      {"toggling years",
       {{{2025, 12, 29, 12, 0}, true},
        {{2026, 12, 29, 12, 0}, true},
        {{2025, 12, 29, 12, 0}, false},
        {{2026, 12, 29, 12, 0}, false},
        {{2026, 12, 30, 12, 0}, true}}},
  };
  for (const Case& c : cases) {
    // A new game for each case, since the date left by the case before would hide the panel in
    // this one.
    Launch({});
    int paid_days = 0;
    for (const auto& [date, shown] : c.starts) {
      calendar().Set(date);
      Open("MainMenuScene");
      EXPECT_EQ(Shown("DailyRewardPanel") != nullptr, shown)
          << c.name << ", " << date.LongDateText();
      if (!Shown("DailyRewardPanel")) continue;
      Use("collect");
      ++paid_days;
    }
    // The count starts at 1 and moves on by one with each collection. Toggling years shows the
    // panel on three of its five starts, which leaves it at 4.
    EXPECT_EQ(data().getRewardTime(), paid_days + 1) << c.name;
  }
}

// Before collecting on day 3, cells 1 and 2 are ticked, cells 1 to 3 are marked as come, and the
// panel pays 30. The eighth round expects day 1 again, with no ticks left from the first cycle.
TEST_F(RewardsTest, TheDailyRewardGrowsForSevenDaysAndStartsOver) {
  for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
    Open("MainMenuScene");
    for (int cell = 1; cell <= 7; ++cell) {
      EXPECT_EQ(Shown(fmt::format("11{}/Sprite", cell)) != nullptr, cell < day);
      EXPECT_EQ(Shown(fmt::format("11{}/come", cell)) != nullptr, cell <= day);
    }
    const int before = coins();
    Use("collect");
    EXPECT_EQ(coins() - before, 10 * day);
    EXPECT_TRUE(Shown(fmt::format("11{}/Sprite", day)));
    EXPECT_FALSE(CanTap("collect"));
    // Two days and not one: a missed day must not send the cycle back to its start.
    calendar().Advance(std::int64_t{2} * 86400);
  }
}

TEST_F(RewardsTest, TheTickAndThePrizeLeaveTheCoinsInSight) {
  // Bounds are local to an object; its world transform puts both shapes into the same space, where
  // an overlap means something.
  const auto drawn = [](const Object& object) {
    return object.Get<Drawable>()->bounds()->Transformed(object.world());
  };
  Open("MainMenuScene");
  Use("collect");
  for (int day = 1; day <= GameDataManager::kRewardDays; ++day) {
    const Object& cell = *Shown(fmt::format("11{}", day));
    // The amount, not the picture of coins above it.
    const auto amount =
        std::ranges::find_if(cell.children(), [](const std::unique_ptr<Object>& child) {
          return child->name == "coins" && child->Get<Label>() != nullptr;
        });
    ASSERT_NE(amount, cell.children().end());
    // `Child` is used for the tick because just the first day has been collected: the ticks of
    // later days are not shown yet, but their places are checked all the same.
    EXPECT_FALSE(drawn(*cell.Child("Sprite")).Overlaps(drawn(**amount))) << day;
  }
  Use("DailyRewardPanel/close");

  Use("wheel");
  Spin();
  ASSERT_TRUE(Shown("prize"));
  for (const char* part : {"card", "Sprite", "Label"}) {
    EXPECT_FALSE(drawn(*Shown(std::string("prize/") + part)).Overlaps(drawn(*Shown("my coins"))))
        << part;
  }
}

// The wheel has eight sectors of 45 degrees, and a sector owns its lower edge: 44.9 still pays 10
// while 45 pays 80. The angles run from -180 to just below 180, so the sector that pays 50 begins
// at -180.
TEST_F(RewardsTest, EachSectorOfTheWheelBeginsAtItsEdge) {
  const std::pair<float, int> cases[] = {{0, 10},    {44.9f, 10},  {45, 80},
                                         {90, 70},   {179.9f, 60}, {-180, 50},
                                         {-135, 40}, {-90, 30},    {-0.1f, 20}};
  for (const auto& [degrees, prize] : cases)
    EXPECT_EQ(LuckySpin::PrizeAt(degrees), prize) << degrees;
}

// A day's first spin is free and each further one costs 10 more, which the label announces as x30
// after three spins. Midnight brings the price back to nothing.
TEST_F(RewardsTest, SpinsGetDearerUntilMidnightOfAnyDay) {
  for (const DateTime& eve : kEves) {
    calendar().Set(eve);
    OpenMap();
    Use("wheel");
    EXPECT_TRUE(Shown("spin/free"));
    for (const int price : {0, 10, 20}) EXPECT_EQ(Spin(), price);
    EXPECT_EQ(TextOf("spin/price/num"), "x30");
    calendar().Advance(60);
    for (const int price : {0, 10}) EXPECT_EQ(Spin(), price);
  }

  // Two spins have been made since midnight, so the next costs 20 and 19 coins are one short. The
  // six seconds give a spin that started wrongly the time to change the coins.
  data().setCoinCountNumber(19);
  Tap("spin");
  robot::Run(6);
  EXPECT_EQ(coins(), 19);
}

TEST_F(RewardsTest, ASpinLeftHalfWayIsPaidOnceAndTheWheelWorksOn) {
  OpenMap();
  Use("wheel");
  Use("spin");
  PressEscape();
  ASSERT_TRUE(RunUntil([] { return scene().name() == "MainStartScene"; }, 1));

  OpenMap();
  // The day's first spin is free, so the prize of 10 to 80 comes on top of 100 coins.
  const int paid = coins();
  EXPECT_TRUE(paid >= 110 && paid <= 180) << paid;
  OpenMap();
  EXPECT_EQ(coins(), paid);
  Use("wheel");
  // The spin that was left counts as the day's first, so this one costs 10.
  EXPECT_EQ(Spin(), 10);

  const int after_spin = coins();
  // A spin that was played to its end must leave nothing owed for the next opening of the map.
  OpenMap();
  EXPECT_EQ(coins(), after_spin);
}

TEST_F(RewardsTest, ASpinCutShortPaysTheSectorItWasHeadingFor) {
  // Spins on a new game of a seed, and gives the prize paid by the time the map is back.
  const auto prize = [this](std::uint64_t seed, std::optional<float> quit_after) {
    // The same seed has to give the same draw, which makes a spin that was cut short comparable
    // with one that was played out.
    Launch({.seed = seed});
    OpenMap();
    Use("wheel");
    Tap("spin");
    const int paid_up = coins();
    if (quit_after) {
      robot::Run(*quit_after);
      PressEscape();
      EXPECT_TRUE(RunUntil([] { return scene().name() == "MainStartScene"; }, 1));
      OpenMap();
    } else {
      EXPECT_TRUE(RunUntil([] { return !FindComponent<LuckySpin>()->turning(); }));
    }
    // Counted from after the price was taken, so it is the prize alone. The map is then opened
    // once more to show that the debt is settled.
    const int gained = coins() - paid_up;
    OpenMap();
    EXPECT_EQ(coins() - paid_up, gained) << "paid twice";
    return gained;
  };
  // For each seed the full spin sets the expected prize, and leaving after 0.5, 1.5 or 3 seconds
  // must pay the same. A prize drawn only when the wheel slows would differ with the moment of
  // leaving.
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    const int finished = prize(seed, std::nullopt);
    for (const float quit_after : {0.5f, 1.5f, 3.0f}) {
      EXPECT_EQ(prize(seed, quit_after), finished) << "seed " << seed << ", left at " << quit_after;
    }
  }

  // A spin left by an older game, which drew the stop only once the wheel slowed.
  prefs().SetInt("OwedSpin", 1);
  const int before = coins();
  OpenMap();
  // The stored 1 is a mark and not an amount, since prizes begin at 10. Opening the map has to
  // turn it into a real prize from 10 to 80 and then clear it.
  EXPECT_TRUE(coins() - before >= 10 && coins() - before <= 80) << coins() - before;
  EXPECT_EQ(prefs().GetInt("OwedSpin"), 0);
}

TEST_F(RewardsTest, TheWheelPaysThePrizeOwedAtPaymentNotWhatTheArrowReads) {
  OpenMap();
  Use("wheel");
  Tap("spin");
  const int paid_up = coins();
  // The prize is stored as soon as the spin starts, long before the arrow stops; this is what lets
  // a spin be paid after the player has left.
  const int drawn = prefs().GetInt(keys::kOwedSpin);
  ASSERT_GE(drawn, 10);
  // Another prize in the place of the one drawn: the arrow still stops where it was heading.
  const int owed = drawn == 80 ? 10 : drawn + 10;
  prefs().SetInt(keys::kOwedSpin, owed);
  ASSERT_TRUE(RunUntil([] { return !FindComponent<LuckySpin>()->turning(); }));

  // With 40 drawn and 50 stored in its place, the arrow still points at 40 while the coins and the
  // label follow the stored 50.
  const float arrow = AngleOf(Direction(Shown("arrow")->rotation() + 0.5f));
  EXPECT_EQ(LuckySpin::PrizeAt(arrow), drawn);
  EXPECT_EQ(coins() - paid_up, owed);
  EXPECT_EQ(TextOf("prize/Label"), fmt::format("x {}", owed));
  EXPECT_EQ(prefs().GetInt(keys::kOwedSpin), 0);
}

// Only the first task has something to claim at the start: 9 of 10 and 2 of 3 both fall short.
TEST_F(RewardsTest, TheBadgeCountsWhatTheRowsOffer) {
  data().setLevelNumber(9);
  data().setLevelStar(15, 2);
  OpenMap();
  EXPECT_EQ(Badge(), "1");
  Use("tasks");
  EXPECT_EQ(Progress(2), "9/10");
  EXPECT_EQ(Progress(4), "2/3");
  EXPECT_EQ(ClaimAll(1), std::vector{20});
  Use("TaskPanel/close");
  EXPECT_EQ(Badge(), "none");

  data().setLevelNumber(60);
  OpenMap();
  // The badge counts tasks and not stages: level number 60 opens three stages of the second task
  // at once, yet the badge says 1.
  EXPECT_EQ(Badge(), "1");
  Use("tasks");
  EXPECT_EQ(ClaimAll(2), (std::vector{10, 20, 40}));
  EXPECT_EQ(Progress(2), "60/100");
}

TEST_F(RewardsTest, EachGoalOfATaskIsOneAboveWhatFallsShortOfIt) {
  static constexpr int kStarLevels[] = {15, 22, 36, 90, 109};
  // Brings one task to `value`, by whichever store that task is counted from: the level number,
  // the stars or a counter in the preferences.
  const auto reach = [](int kind, int value) {
    switch (kind) {
      case 2:
        data().setLevelNumber(value);
        break;
      case 3: {  // `value` stars, three a level and the rest in the last one
        // Rounds up. For 49 stars it gives 17 levels: sixteen with three stars make 48, and the
        // last one gets 1.
        const int levels = (value + 2) / 3;
        data().setLevelNumber(levels);
        for (int level = 1; level <= levels; ++level) {
          data().setLevelStar(level, std::min(3, value - 3 * (level - 1)));
        }
        break;
      }
      case 4:  // three stars in the levels of the stages before `value`, two in its own
        // A value of 2 gives three stars to levels 15 and 22 and two to level 36, so two stages
        // pay and the third stands at 2/3. `value` must stay below 5, the number of levels listed.
        for (int stage = 0; stage <= value; ++stage) {
          data().setLevelStar(kStarLevels[stage], stage < value ? 3 : 2);
        }
        break;
      default:
        static const char* const kCounters[] = {"TaskRainNumber", "TaskCleanNumber",
                                                "TaskExchangeNumber", "TaskShootNumber",
                                                "TaskBatterNumber"};
        // Kinds 5 to 9 map to entries 0 to 4.
        prefs().SetInt(kCounters[kind - 5], value);
    }
  };
  // Every value lies just below a goal: `paid` holds the stages already passed and `progress` the
  // one still missed. Level number 29 has passed the goal of 10, which pays 10 coins, and stands
  // at 29/30.
  const struct {
    int kind, value;
    std::vector<int> paid;
    const char* progress;
  } cases[] = {
      {2, 9, {}, "9/10"},
      {2, 29, {10}, "29/30"},
      {2, 49, {10, 20}, "49/50"},
      {2, 99, {10, 20, 40}, "99/100"},
      {3, 49, {}, "49/50"},
      {3, 99, {30}, "99/100"},
      {3, 199, {30, 60}, "199/200"},
      {3, 299, {30, 60, 90}, "299/300"},
      {4, 0, {}, "2/3"},
      {4, 1, {30}, "2/3"},
      {4, 2, {30, 60}, "2/3"},
      {4, 3, {30, 60, 90}, "2/3"},
      {4, 4, {30, 60, 90, 120}, "2/3"},
      {5, 19, {}, "19/20"},
      {6, 19, {}, "19/20"},
      {7, 99, {}, "99/100"},
      {7, 599, {40}, "599/600"},
      {8, 4999, {}, "4999/5000"},
      {8, 9999, {40}, "9999/10000"},
      {9, 499, {}, "499/500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "task " << c.kind << " at " << c.value);
    // Stars, counters and claimed stages of the case before must not carry over.
    Launch({});
    reach(c.kind, c.value);
    OpenMap();
    Use("tasks");
    EXPECT_EQ(ClaimAll(c.kind), c.paid);
    EXPECT_EQ(Progress(c.kind), c.progress);
  }
}

// Some counts go past the last goal on purpose: 109 levels with three stars make 327, and 25
// stands against a goal of 20. The finished rows must show the goal itself, 300/300 and 20/20.
TEST_F(RewardsTest, EveryStageOfEveryTaskPaysOnce) {
  struct Task {
    std::vector<int> rewards;
    const char* finished;
  };
  const Task tasks[] = {{{20}, "1/1"},
                        {{10, 20, 40, 60}, "100/100"},
                        {{30, 60, 90, 120}, "300/300"},
                        {{30, 60, 90, 120, 160}, "3/3"},
                        {{160}, "20/20"},
                        {{160}, "20/20"},
                        {{40, 120}, "600/600"},
                        {{40, 160}, "10000/10000"},
                        {{160}, "500/500"}};
  data().setLevelNumber(109);
  for (int level = 1; level <= 109; ++level) data().setLevelStar(level, 3);
  for (const auto& [key, count] : {std::pair{"TaskRainNumber", 20},
                                   {"TaskCleanNumber", 25},
                                   {"TaskExchangeNumber", 600},
                                   {"TaskShootNumber", 10000},
                                   {"TaskBatterNumber", 500}}) {
    prefs().SetInt(key, count);
  }
  OpenMap();
  EXPECT_EQ(Badge(), "9");
  Use("tasks");
  int kind = 0;
  for (const Task& task : tasks) {
    EXPECT_EQ(ClaimAll(++kind), task.rewards);
    EXPECT_EQ(Progress(kind), task.finished);
  }

  // The list still lies where the last claim scrolled it. The second drag goes the other way from
  // a known start, set by `ScrollTo(0)`, and the two must leave `y` at 290 and at -421.
  Drag({400, 400}, {400, 1000});
  EXPECT_FLOAT_EQ(FindComponent<PanelMoveControl>()->y(), 290);
  Shown("TaskPanel/list")->Get<ScrollView>()->ScrollTo(0);
  Drag({400, 900}, {400, 400});
  EXPECT_FLOAT_EQ(FindComponent<PanelMoveControl>()->y(), -421);
}

}  // namespace

}  // namespace tavrinel
