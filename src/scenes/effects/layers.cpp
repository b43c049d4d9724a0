/*
 * Builds emitter settings as plain values, some presets starting from a simpler one and
 * overwriting what differs: Debris leads to Scatter, and Scatter to Gather, Streaks and Smoke. A
 * change to a base preset therefore reaches those built on it, except in the fields they set
 * themselves. After and Towards adjust a layer taken by value, so the caller's copy stays as it
 * was. AddLayers then gives each emitter a particle component of its own.
 */
#include "scenes/effects/layers.h"

namespace tavrinel::fx {
namespace {

std::vector<std::string> Texture(const char* name) { return {std::string("effects/") + name}; }

/// From some way below `most` up to it.
constexpr Spread UpTo(float most, float least_share = 0.6f) { return {most * least_share, most}; }

}  // namespace

Palette Rainbow() { return {kRed, kOrange, kYellow, kGreen, kBlue, kPurple}; }

Palette Fire() { return {kCream, kYellow, kOrange}; }

Emitter Swell(const char* picture, float size, float life, Color color) {
  return {.pictures = Texture(picture),
          .burst = 1,
          .life = life,
          .size = size,
          .size_over_life = {0.3f, 0.7f, 0.88f, 0.96f, 1},
          .rotation = {0, 360},
          .colors = {color},
          .alpha_over_life = {1, 1, 0.6f, 0}};
}

Emitter Flash(float size, Color color) {
  // Starting at 0.8 of its size rather than Swell's 0.3, the glare is nearly full from the first
  // moment.
  Emitter flash = Swell("glow", size, 0.22f, color);
  flash.size_over_life = {0.8f, 1, 0.8f};
  flash.additive = true;
  return flash;
}

Emitter Debris(const char* picture, int count, float speed, float size, Palette colors) {
  return {.pictures = Texture(picture),
          .burst = count,
          .life = {0.45f, 0.75f},
          .radius = 18,
          .even = true,
          .speed = UpTo(speed, 0.5f),
          .gravity = {0, -900},
          .drag = 2.2f,
          .size = UpTo(size, 0.55f),
          .size_over_life = {1, 1, 0.85f, 0.3f},
          .rotation = {0, 360},
          .spin = {-360, 360},
          .colors = std::move(colors),
          .alpha_over_life = {1, 1, 1, 1, 0}};
}

Emitter Scatter(const char* picture, int count, float reach, float size, Palette colors) {
  Emitter scatter = Debris(picture, count, 0, size, std::move(colors));
  scatter.radius = 0;
  scatter.drag = 6;
  // Where drag takes off a steady share of the speed, a piece travels about speed / drag, so reach
  // times drag is the top speed: 100 gives 420 to 600. Changing the drag later without the speed
  // changes the reach.
  scatter.speed = UpTo(reach * scatter.drag, 0.7f);
  scatter.gravity = {0, 0};
  scatter.spin = {-120, 120};
  scatter.size_over_life = {0.5f, 1, 0.8f, 0};
  return scatter;
}

Emitter Gather(const char* picture, int count, float reach, float size, Palette colors) {
  constexpr float kSeconds = 0.35f;
  Emitter gather = Scatter(picture, count, 0, size, std::move(colors));
  gather.life = kSeconds;
  gather.radius = reach;
  // Pieces start `reach` away and head inwards, so with no drag they meet in the middle as their
  // life ends: 140 in 0.35 s is a speed of -400.
  gather.speed = -reach / kSeconds;
  gather.drag = 0;
  return gather;
}

Emitter Drift(const char* picture, int count, float speed, float size, Palette colors) {
  // The sign goes into the direction and the speed itself stays positive: -110 falls at 44 to 110.
  return {.pictures = Texture(picture),
          .burst = count,
          .life = {0.6f, 1},
          .area = {100, 60},
          .direction = speed < 0 ? -90.0f : 90.0f,
          .speed = UpTo(std::abs(speed), 0.4f),
          .sway = 6,
          .size = UpTo(size),
          .size_over_life = {0.3f, 1, 1, 1, 0.8f},
          .colors = std::move(colors)};
}

Emitter Streaks(int count, float reach, Palette colors) {
  Emitter streaks = Scatter("streak", count, reach, reach * 0.6f, std::move(colors));
  streaks.life = {0.3f, 0.45f};
  streaks.rotation = streaks.spin = 0;
  streaks.align = true;
  return streaks;
}

Emitter Smoke(int count, float reach, float size, Palette colors) {
  Emitter smoke = Scatter("puff", count, reach, size, std::move(colors));
  smoke.life = {0.6f, 0.9f};
  smoke.gravity = {0, 200};
  smoke.size_over_life = {0.4f, 1, 0.9f, 0.55f, 0};
  return smoke;
}

Emitter Confetti(int count, float speed) {
  Emitter confetti = Debris("confetti", count, speed, 24, Rainbow());
  confetti.life = {1.2f, 1.9f};
  confetti.speed = UpTo(speed, 0.2f);
  confetti.gravity = {0, -420};
  confetti.drag = 3;
  confetti.sway = 14;
  confetti.tumble = {1, 3};
  return confetti;
}

Emitter Twinkle(float rate, float reach, Palette colors) {
  return {.pictures = Texture("sparkle"),
          .rate = rate,
          .loop = true,
          .prewarm = true,
          .life = {0.4f, 0.8f},
          .radius = UpTo(reach, 0.7f),
          .speed = 20,
          .size = {16, 32},
          .size_over_life = {0, 1, 0},
          .colors = std::move(colors),
          .alpha_over_life = {1}};
}

Emitter After(float seconds, Emitter layer) {
  // Adding lets delays nest: 0.1 around 0.2 gives 0.3.
  layer.delay += seconds;
  return layer;
}

Emitter Towards(float degrees, float spread, Emitter layer) {
  // 90 with a spread of 7 gives 83 to 97 degrees; the `even` that Debris sets is cleared as well.
  layer.direction = {degrees - spread, degrees + spread};
  layer.even = false;
  return layer;
}

void AddLayers(Object& object, std::vector<Emitter> layers) {
  for (Emitter& layer : layers) object.Add<Particles>(std::move(layer));
}

}  // namespace tavrinel::fx
