/*
 * Builds the short-lived looks of the board: rings, trails, splashes, gusts, the winning vortex,
 * the gift box and the level markers. Each builder fills an empty object with sprites, particle
 * layers or a timed clip, and does nothing until its template is created. RegisterEffectTemplates
 * ties them to their paths in one table, after the numbered effects, landscapes and tutorial pages
 * have registered theirs.
 */
#include "board/decor/splash_effect.h"
#include "board/decor/swell_in.h"
#include "board/state/g.h"
#include "board/state/sort_layers.h"
#include "board/state/template_paths.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation.h"
#include "engine/scene/scene.h"
#include "scenes/effects/layers.h"
#include "scenes/effects/numbered_effects.h"
#include "scenes/play/landscape.h"
#include "scenes/templates/templates.h"
#include "scenes/tutorial/pages.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

using namespace fx;

// Two rings make the ripple: the second starts 0.1 s after the first, grows larger and is half
// transparent.
void LandingRing(Object& ring) {
  AddLayers(
      ring.SetSortLayer(kSortEffects),
      {Swell("ring", 130, 0.35f), After(0.1f, Swell("ring", 170, 0.35f, kWhite.WithAlpha(0.5f)))});
}

// Both layers emit in world space, so the particles stay where they were born while the object
// moves on, and that makes the tail. The short lives keep it compact: 150 glows a second living
// 0.16 s are about 24 at a time.
void Trail(Object& trail) {
  AddLayers(trail, {{.pictures = {"effects/glow"},
                     .rate = 150,
                     .loop = true,
                     .life = 0.16f,
                     .size = 104,
                     .size_over_life = {1, 0.3f},
                     .color_over_life = {kWhite, kYellow, kOrange},
                     .alpha_over_life = {0.9f, 0.5f, 0},
                     .world = true,
                     .order = -4},
                    {.pictures = {"effects/sparkle"},
                     .rate = 70,
                     .loop = true,
                     .life = {0.2f, 0.4f},
                     .radius = {0, 26},
                     .speed = 50,
                     .size = {18, 34},
                     .size_over_life = {1, 0.2f},
                     .colors = {kWhite, kYellow},
                     .world = true,
                     .order = -4}});
}

void Bolt(Object& bolt) {
  auto& lightning = bolt.SetSortLayer(kSortEffects).Add<Lightning>();
  lightning.glow = Color::Hex(0x5a4bff);
  lightning.width = 6;
  lightning.jaggedness = 24;
}

// The sprite is added while the argument is evaluated, so it is there before SplashEffect receives
// it.
void Splatter(Object& splatter) {
  auto& paint = splatter.SetSortLayer(kSortSplatter).Add<SplashEffect>(splatter.Add<Sprite>());
  paint.MinScale = 0.6f;
  paint.MaxScale = 1.1f;
  paint.MinIntensity = 0.94f;
  splatter.Add<SwellIn>();
}

void PotSplash(Object& splash) {
  AddLayers(splash.SetSortLayer(kSortEffects),
            {Flash(110, kCream), Towards(90, 32, Debris("star", 5, 620, 26, Fire()))});
}

void MonsterCaught(Object& puff) {
  AddLayers(puff.SetSortLayer(kSortEffects),
            {Swell("rays", 280, 0.7f, kYellow), Smoke(9, 76, 78, {kWhite, kCream}),
             Towards(90, 70, Debris("star", 10, 720, 36, {kYellow}))});
}

/// The freezing wind of an eruption that blows in a direction.
Builder Gust(float degrees) {
  // The angle is captured by value, because the builder runs after Gust has returned.
  return [degrees](Object& gust) {
    Sprite& wind = AddSprite(gust.SetSortLayer(kSortEffects), "wind", "effects/gust");
    // Turned past 90 degrees the picture would stand on its head, so it is flipped: 180 and 117
    // flip, 0 and 63 do not.
    wind.flip_y = degrees > 90;
    wind.object().SetLocalRotation(degrees).SetScale(1.25f);
    AddParticles(gust, "flakes", Scatter("snowflake", 9, 80, 34));
  };
}

// The root starts at scale 0, so nothing shows until it is scaled up. The whirl's 1/80 cancels the
// eightyfold growth, so at full scale the sizes below count as written: the light is 300 across.
void WinVortex(Object& vortex) {
  // The celebration scales it up eightyfold.
  Object& whirl =
      vortex.SetSortLayer(kSortLauncher + 1).SetScale(0).AddChild("whirl").SetScale(1 / 80.0f);
  AddSprite(whirl, "light", "effects/glow").SetSize({300, 300}).SetColor(kPurple);
  AddSprite(whirl, "outer", "effects/swirl")
      .SetSize({240, 240})
      .SetColor(kPink)
      .object()
      .Add<IdleMotion>(Idle{.spin = 260});
  // The inner swirl turns the same way as the outer one but 210 degrees a second faster, so the
  // two keep sliding past each other.
  AddSprite(whirl, "inner", "effects/swirl")
      .SetSize({170, 170})
      .SetColor(kCream)
      .object()
      .Add<IdleMotion>(Idle{.spin = 470});
  AddParticles(whirl, "sparkles", Twinkle(24, 110, Rainbow()));
  AddEffect(whirl, G::effect_Swirl, {0, 0}, 0.4f);
}

/// It drops in, rattles, and bursts open just as its booster rises out of it.
void GiftBox(Object& gift) {
  // The flash, the confetti, the second effect and the lid all start at this moment. It falls
  // between the crouch at 1.9 and the stretch at 2.05, which are written out in the squash keys,
  // so move those along with it.
  constexpr float kOpens = 1.95f;
  gift.SetSortLayer(kSortEffects);
  Object& box = gift.AddChild("box");
  // The rays, body and lid are children of the box, so its squash and turns carry all three along.
  Object& rays =
      AddSprite(box, "rays", "effects/rays", {0, 50}).SetSize({480, 480}).SetColor(kCream).object();
  rays.Add<IdleMotion>(Idle{.spin = 40});
  AddSprite(box, "body", "scenery/gift_box", {0, 30});
  AddSprite(box, "lid", "scenery/gift_lid", {0, 116});
  // The burst hangs on the gift and not on the box, so the squash does not distort it.
  AddLayers(gift.AddChild("burst", {0, 100}),
            {After(kOpens, Flash(320, kCream)), After(kOpens, Confetti(40, 1200))});
  AddEffect(gift, G::effect_AppearProps1, {0, 20}, 0);
  AddEffect(gift, G::effect_AppearProps2, {0, 110}, kOpens);
  // The clip finds its targets by the child names given above, so a renamed child needs its keys
  // renamed too. The box pops up by 0.45, rattles from 0.7 to 1 and harder from 1.2 to 1.6, then
  // crouches and springs open. The lid flies off until 2.4, while the fade runs from 2.25 to 2.5,
  // the length of the clip.
  gift.Add<Animation>(Clip(2.5f)
                          .Squash("box", {{0, {0, 0}},
                                          {0.45f, {1, 1}, Ease::kOutBack},
                                          {1.6f, {1, 1}},
                                          {1.9f, {1.2f, 0.8f}},
                                          {2.05f, {0.92f, 1.12f}},
                                          {2.2f, {1, 1}}})
                          .Turn("box", {{0.7f, 0},
                                        {0.8f, 8},
                                        {0.9f, -8},
                                        {1, 0},
                                        {1.2f, 0},
                                        {1.3f, -12},
                                        {1.4f, 12},
                                        {1.5f, -8},
                                        {1.6f, 0}})
                          .Move("box/lid", {{kOpens, {0, 0}}, {2.4f, {-150, 170}, Ease::kOutCubic}})
                          .Turn("box/lid", {{kOpens, 0}, {2.4f, 60, Ease::kOutCubic}})
                          .Fade("", {{2.25f, 1}, {2.5f, 0}}));
}

void TopMarker(Object& marker) {
  AddSprite(marker, "acorn", "scenery/top_marker")
      .object()
      .Add<IdleMotion>(Idle{.period = 1.8f, .swell = 0.05f, .rock = 7});
}

void FlyingMarker(Object& marker) {
  // The scale is set on the acorn alone, which leaves the marker and its glitter at their own
  // size.
  AddSprite(marker.SetSortLayer(kSortFlyers), "acorn", "scenery/top_marker")
      .object()
      .SetScale(1.25f);
  Emitter glitter = Twinkle(26, 22, Fire());
  // Without prewarm the marker sets off with no glitter around it, and in world space the sparkles
  // stay behind along its flight.
  glitter.prewarm = false;
  glitter.world = true;
  marker.Add<Particles>(glitter);
}

}  // namespace

void RegisterEffectTemplates() {
  RegisterNumberedEffects();
  RegisterLandscapes();
  RegisterTutorialPages();

  // Plain functions and the closures that Gust returns both convert to Builder, so one table can
  // hold them all.
  const std::pair<std::string_view, Builder> looks[] = {
      {templates::baiquan, LandingRing},
      {templates::tuowei, Trail},
      {templates::lightningControll, Bolt},
      {templates::SplashEffect, Splatter},
      {templates::xuanwo, WinVortex},
      {templates::AdsRewardBox, GiftBox},
      {templates::SavaAnimation_dogbone, TopMarker},
      {templates::SavaAnimation_dogbone2, FlyingMarker},
      {"Effects/ballFallEffect", PotSplash},
      {"Effects/monsterPoint", MonsterCaught},
      // A gust is named after the side it comes from.
      {"PlaySpecial/left", Gust(0)},
      {"PlaySpecial/right", Gust(180)},
      {"PlaySpecial/leftToRight", Gust(63)},
      {"PlaySpecial/rightToLeft", Gust(117)},
  };
  for (const auto& [path, builder] : looks) scene().RegisterTemplate(std::string(path), builder);
}

}  // namespace tavrinel
