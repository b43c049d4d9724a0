/*
 * Builds the day and night backdrops of the play scene and registers each as a template under the
 * name that `BackGroundControl` gives it. Both follow one plan, from back to front: a sky, its
 * lights, a layer of clouds and the land, with drifting specks for life. The order of the calls
 * matters, since the land has to cover the lower edge of the sky.
 */
#include "scenes/play/landscape.h"

#include "board/decor/background.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

/// Below this the land hides the sky.
constexpr float kHorizon = -250;

// The pivot is at the bottom centre, so the picture stands on the horizon and reaches the top of
// the tallest screen. If that screen were 1200 high, the sky would be 600 + 250 = 850 high.
void AddSky(Object& landscape, std::string_view picture) {
  AddSprite(landscape, "sky", picture, {0, kHorizon})
      .SetPivot({0.5f, 0})
      .SetSize({kScreenWidth, kGreatestScreenHeight / 2 - kHorizon});
}

// Stands on the bottom edge of the tallest screen, so a shorter screen cuts off its lower part.
void AddLand(Object& landscape, std::string_view picture) {
  AddSprite(landscape, "land", picture, {0, -kGreatestScreenHeight / 2}).SetPivot({0.5f, 0});
}

void AddClouds(Object& landscape, Color color) {
  struct Cloud {
    const char* picture;
    Vec2 position;
    float opacity;
    float period;
  };
  constexpr Cloud kClouds[] = {{"scenery/cloud_2", {-210, 640}, 0.5f, 70},
                               {"scenery/cloud_1", {220, 430}, 0.55f, 90},
                               {"scenery/cloud_1", {-230, 150}, 0.8f, 64},
                               {"scenery/cloud_2", {260, 10}, 0.9f, 50},
                               {"scenery/cloud_2", {-70, -110}, 0.7f, 80}};
  for (const Cloud& cloud : kClouds) {
    // The tint and the cloud's own opacity multiply: at night a cloud of 0.9 ends up at 0.55 * 0.9
    // = 0.495. The drift grows with the distance from the middle and takes its sign from the side,
    // so the cloud at -70 moves by -21 and the one at 260 by 78.
    AddSprite(landscape, "cloud", cloud.picture, cloud.position)
        .SetColor(color * Color{}.WithAlpha(cloud.opacity))
        .object()
        .Add<IdleMotion>(Idle{.period = cloud.period, .drift = {cloud.position.x * 0.3f, 0}});
  }
}

/// Specks that fade in, wander and fade out, all over an area.
Emitter Specks(const char* picture, Vec2 area, float rate, Spread size, Spread speed, Color color) {
  // The dip to 0.5 halfway through the life makes each speck twinkle. Prewarming fills the area
  // from the first frame, where it would otherwise take seconds to fill.
  return {.pictures = {picture},
          .rate = rate,
          .loop = true,
          .prewarm = true,
          .life = {4, 7},
          .area = area,
          .speed = speed,
          .size = size,
          .colors = {color},
          .alpha_over_life = {0, 1, 0.5f, 1, 0}};
}

void Day(Object& landscape) {
  AddSky(landscape, "scenery/sky_day");
  AddSprite(landscape, "sun", "scenery/sun", {92, -172});
  AddClouds(landscape, {});
  AddLand(landscape, "scenery/land_day");

  Emitter petals =
      Specks("effects/confetti", {90, 90}, 0.9f, {9, 13}, {26, 44}, Color::Hex(0xffc4e0));
  // Sends the petals left and slightly down from their small source on the right.
  petals.direction = {195, 230};
  petals.sway = 10;
  petals.tumble = {0.3f, 0.8f};
  AddParticles(landscape, "petals", petals, {340, -280});
}

void Night(Object& landscape) {
  AddSky(landscape, "scenery/sky_night");
  // With 12 a second living 4 to 7 seconds, about 66 stars show at a time. Their speed of 0 keeps
  // them in place.
  AddParticles(
      landscape, "stars",
      Specks("effects/sparkle", {kScreenWidth, 1000}, 12, {7, 20}, 0, Color::Hex(0xfff6d8)),
      {0, 370});
  AddSprite(landscape, "moon", "scenery/moon", {92, -150});
  AddClouds(landscape, Color::Hex(0x8c8cd8, 0.55f));
  AddLand(landscape, "scenery/land_night");
  AddParticles(
      landscape, "fireflies",
      Specks("effects/glow", {kScreenWidth, 240}, 3, {12, 22}, {6, 18}, Color::Hex(0xeaff7a)),
      {0, -380});
}

}  // namespace

// Must run before a background is asked for by name. Nothing is built until then.
void RegisterLandscapes() {
  scene().RegisterTemplate(std::string(BackGroundControl::kDay), Day);
  scene().RegisterTemplate(std::string(BackGroundControl::kNight), Night);
}

}  // namespace tavrinel
