#pragma once

namespace tavrinel {

/// What is drawn over what, across both cameras; values for `Object::SetSortLayer`.
enum SortLayer : int {
  kSortBackground = -30,
  kSortDecor = -20,
  kSortSplatter = -15,
  kSortPotBack = -10,
  kSortBoard = 0,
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
