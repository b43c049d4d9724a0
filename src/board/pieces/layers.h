#pragma once

namespace tavrinel {

// The physics layers of the pieces, beside those of `G`.

/// What reflects the shot.
inline constexpr int kReflectorLayer = 15;
inline constexpr int kLaserLayer = 16;
/// The pots and pens.
inline constexpr int kCatcherLayer = 17;

/// Tells the physics which layers touch.
void SetUpPhysicsLayers();

}  // namespace tavrinel
