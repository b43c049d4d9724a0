#pragma once

#include <vector>

#include "engine/graphics/particles.h"

/// The emitters that effects are layered from. A picture is named without its folder "effects/".
namespace tavrinel::fx {

using Palette = std::vector<Color>;

inline constexpr Color kWhite{};
inline constexpr Color kCream = Color::Hex(0xfff6c8);
inline constexpr Color kYellow = Color::Hex(0xffe03c);
inline constexpr Color kOrange = Color::Hex(0xff9420);
inline constexpr Color kRed = Color::Hex(0xff3b57);
inline constexpr Color kPink = Color::Hex(0xff8fcc);
inline constexpr Color kPurple = Color::Hex(0xb866ff);
inline constexpr Color kBlue = Color::Hex(0x3fa4ff);
inline constexpr Color kFrost = Color::Hex(0xc4f0ff);
inline constexpr Color kTeal = Color::Hex(0x3ff0dc);
inline constexpr Color kGreen = Color::Hex(0x62e84a);

Palette Rainbow();
Palette Fire();

/// One picture that swells to `size` and fades.
Emitter Swell(const char* picture, float size, float life, Color color = kWhite);
/// A brief glare of light.
Emitter Flash(float size, Color color = kWhite);
/// Pieces that are thrown out in all directions and fall.
Emitter Debris(const char* picture, int count, float speed, float size, Palette colors = {});
/// Pieces that shoot out to about `reach` and shrink away there.
Emitter Scatter(const char* picture, int count, float reach, float size, Palette colors = {});
/// Pieces that are drawn in from `reach` away.
Emitter Gather(const char* picture, int count, float reach, float size, Palette colors = {});
/// Pieces that drift up, or down at a negative `speed`.
Emitter Drift(const char* picture, int count, float speed, float size, Palette colors = {});
/// Lines of light that race outwards to about `reach`.
Emitter Streaks(int count, float reach, Palette colors);
/// Billows that spread to about `reach`.
Emitter Smoke(int count, float reach, float size, Palette colors);
/// Paper that flutters down.
Emitter Confetti(int count, float speed);
/// Sparkles that come and go for ever, about `reach` from the middle.
Emitter Twinkle(float rate, float reach, Palette colors);

/// The same layer, later.
Emitter After(float seconds, Emitter layer);
/// The same layer, heading one way give or take `spread` degrees.
Emitter Towards(float degrees, float spread, Emitter layer);

/// Shows the layers on an object, the last on top.
void AddLayers(Object& object, std::vector<Emitter> layers);

}  // namespace tavrinel::fx
