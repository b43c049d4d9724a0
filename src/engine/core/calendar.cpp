/*
 * Counts moments as plain seconds, so that a calendar is only a source of seconds plus an offset,
 * which setting the time works out and reading it adds back.
 */
#include "engine/core/calendar.h"

#include <fmt/chrono.h>

#include <ctime>

namespace tavrinel {
namespace {

// Local moments are counted as if they were universal time, so that no day is short or long.

std::time_t ToSeconds(const DateTime& moment) {
  std::tm fields{.tm_sec = moment.second,
                 .tm_min = moment.minute,
                 .tm_hour = moment.hour,
                 .tm_mday = moment.day,
                 .tm_mon = moment.month - 1,
                 .tm_year = moment.year - 1900};
  return timegm(&fields);
}

}  // namespace

int DateTime::DayOfYear() const { return fmt::gmtime(ToSeconds(*this)).tm_yday + 1; }

std::int64_t DateTime::Ticks() const {
  constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
  return (kSecondsBefore1970 + ToSeconds(*this)) * 10'000'000;
}

std::string DateTime::LongDateText() const {
  return fmt::format("{0:%A}, {1} {0:%B %Y}", fmt::gmtime(ToSeconds(*this)), day);
}

Calendar::Calendar(const Clock* game_time) : game_time_(game_time) {
  if (game_time_) Set(kHeadlessStart);
}

DateTime Calendar::Now() const {
  const std::tm now = fmt::gmtime(SourceSeconds() + offset_);
  return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

void Calendar::Set(const DateTime& moment) { offset_ = ToSeconds(moment) - SourceSeconds(); }

std::int64_t Calendar::SourceSeconds() const {
  // Fractions are cut off, so the calendar moves in whole seconds: frame 90 of the game, at 1.5
  // seconds, still counts as 1.
  if (game_time_) return static_cast<std::int64_t>(game_time_->now());
  const std::time_t now = std::time(nullptr);
  // The zone's offset is read anew at each call, so a change to summer time shows at once; two
  // hours east of universal time adds 7200.
  return now + fmt::localtime(now).tm_gmtoff;
}

}  // namespace tavrinel
