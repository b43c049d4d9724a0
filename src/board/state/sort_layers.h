#pragma once

namespace tavrinel {

/// What is drawn over what, across both cameras; values for `Object::SetSortLayer`.
enum SortLayer : int {
  kSortBackground = -30,
  kSortDecor = -20,
  kSortSplatter = -15,
  /// The ceiling, the danger line and the glows.
  kSortBehindBoard = -10,
  kSortBoard = 0,
  /// The fox and its company: the board rises behind them, and what falls passes in front.
  kSortFigures = 4,
  kSortPotBack = 5,
  kSortLauncher = 10,
  kSortShot = 15,
  kSortPotFront = 20,
  kSortEffects = 30,
  kSortHud = 100,
  /// Stars, animals and markers on their way to the top bar.
  kSortFlyers = 110,
  kSortPanels = 200,
  kSortBanner = 300,
  /// Full-screen ads and the screens of the services.
  kSortSystem = 400,
};

}  // namespace tavrinel
