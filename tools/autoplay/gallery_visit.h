#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "autoplay/gallery.h"
#include "engine/engine.h"
#include "services/settings.h"

namespace tavrinel::autoplay {

/// What a visit finds stored on the device.
struct Progress {
  int levels_passed = 0;
  int hearts = 5;
  int coins = 100;
};

/// One game of a tour, from the start of the program to its end.
class Visit {
 public:
  /// Starts at the title, or else in `level`.
  Visit(const TourOptions& options, const Progress& progress, const Settings& with, int level = 0);
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  ~Visit();

  /// Lets `seconds` pass, for things to come to rest, and stops at the sight.
  void See(const std::string& sight, float seconds = 0.7f) const;
  /// Taps a button and sees what it opens.
  void Open(std::string_view button, const std::string& sight) const;
  /// Opens a panel, sees it and closes it again.
  void Peek(std::string_view button, const std::string& sight) const;

 private:
  const TourOptions& options_;
  const Settings settings_before_;
  std::unique_ptr<Engine> engine_;
};

Settings WithoutAds();
/// Settings with friends, other apps and a recommendation, so that every list has something in it.
Settings WithEverything();

}  // namespace tavrinel::autoplay
