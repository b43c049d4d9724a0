#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace tavrinel {

/// A local date and time. Months and days count from 1.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// From 1 to 366.
  int DayOfYear() const;
  /// Tenths of a microsecond since 1 January of the year 1.
  std::int64_t Ticks() const;
  /// Such as "Monday, 2 March 2026".
  std::string LongDateText() const;

  bool operator==(const DateTime&) const = default;
};

/// The local date and time: the device's, or in headless play one that follows the game's clock.
class Calendar {
 public:
  /// Where a headless game's calendar starts.
  static constexpr DateTime kHeadlessStart{2026, 3, 2, 12, 0, 0};

  /// Follows `game_time`, or the device when that is null.
  explicit Calendar(const Clock* game_time);

  DateTime Now() const;

  /// Jumps to a moment, from which time goes on.
  void Set(const DateTime& moment);
  /// Jumps forwards, or backwards when negative.
  void Advance(std::int64_t seconds) { offset_ += seconds; }

 private:
  std::int64_t SourceSeconds() const;

  const Clock* game_time_;
  std::int64_t offset_ = 0;
};

Calendar& calendar();

}  // namespace tavrinel
