#pragma once

#include <functional>
#include <string>

namespace tavrinel::autoplay {

/// How the game is set up for a tour, and who looks on.
struct TourOptions {
  /// The window's size in pixels.
  int width = 792;
  int height = 1320;
  /// The hour of the day, which picks the scenery.
  int hour = 12;
  /// Called at each sight, with a name for it such as "menu/tasks".
  std::function<void(const std::string&)> at_sight;
  /// A tour is made of many games, each in an engine of its own. This is called as one begins.
  std::function<void()> at_start;
  /// Called as a game ends, while its engine still runs.
  std::function<void()> at_end;
};

/// Walks by touches through the title, the map and all that opens from them.
void TourMenus(const TourOptions& options);
/// Walks through the panels of the play scene, and a win.
void TourPlayPanels(const TourOptions& options);
/// Reads every tutorial page, and plays each of their levels and each game type to its end.
void TourLevels(const TourOptions& options);
/// Lays out every piece.
void TourPieces(const TourOptions& options);

/// All of the tours above.
void TourEverything(const TourOptions& options);

/// Saves a picture of every sight under `folder`.
void SaveGallery(const std::string& folder, TourOptions options);

}  // namespace tavrinel::autoplay
