/*
 * Checks that the calendar moves with game time across the end of a year.
 */
#include "engine/core/calendar.h"

#include "support/empty_scene.h"

namespace tavrinel {
namespace {

using CalendarTest = EmptySceneTest;

TEST_F(CalendarTest, FollowsGameTimeThroughTheTurnOfALeapYear) {
  calendar().Set({2024, 12, 31, 23, 59, 59});
  EXPECT_EQ(calendar().Now().DayOfYear(), 366);
  robot::Run(1);
  const DateTime now = calendar().Now();
  EXPECT_EQ(now, (DateTime{2025, 1, 1}));
  EXPECT_EQ(now.DayOfYear(), 1);
  EXPECT_EQ(now.LongDateText(), "Wednesday, 1 January 2025");
  // Ticks count from 1 January of year 1, so one day is 86,400 seconds of 10,000,000 ticks.
  EXPECT_EQ((DateTime{1, 1, 2}).Ticks(), 864'000'000'000);
}

}  // namespace
}  // namespace tavrinel
