/*
 * Builds effects by number from particle layers, sprites and one another. Registration ties each
 * row of a table to a scene template, which runs the row's build function on the object it is
 * given and then sets a lifetime, unless the effect is carried. AddEffect goes the other way,
 * asking for a template by its number after a delay, so composite effects name others by number
 * rather than call their builders. The templates must be registered before such a call comes due.
 */
#include "scenes/effects/numbered_effects.h"

#include "board/decor/destroy_by_time.h"
#include "board/grid/catalogue.h"
#include "board/state/g.h"
#include "board/state/object_names.h"
#include "board/state/sort_layers.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "scenes/effects/layers.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

using namespace fx;

constexpr Color kSoot = Color::Hex(0x8f7f8c);
constexpr Color kAsh = Color::Hex(0xe0d4cc);

// Pops and blasts.

void Pop(Object& effect) {
  // The board gives the drops the colour of the bubble that burst.
  AddParticles(effect, std::string(names::kPopDrops), Debris("droplet", 9, 400, 24));
  AddLayers(effect, {Swell("ring", 124, 0.3f), Scatter("sparkle", 3, 56, 34)});
}

void RangeBlast(Object& effect) {
  // The last layer is on top, so the soot, 0.08 s late, billows out beneath the glare and the
  // fire.
  AddLayers(effect, {After(0.08f, Smoke(11, 125, 110, {kSoot, kAsh})), Flash(380, kYellow),
                     Swell("ring", 420, 0.45f, kCream), Smoke(7, 70, 96, Fire()),
                     Swell("blast", 310, 0.36f), Streaks(12, 210, Fire()),
                     Debris("star", 12, 760, 30, Fire())});
}

void RowBlast(Object& effect) {
  // It crosses the screen from wherever in the row it goes off.
  for (const auto& [color, thickness] : {std::pair{kOrange, 0.36f}, {kCream, 0.15f}}) {
    Emitter beam = Swell("streak", 2000, 0.55f, color);
    // Swell turns its picture by anything from 0 to 360 degrees, which would tilt the beam out of
    // the row.
    beam.rotation = 0;
    AddParticles(effect, "beam", beam).object().SetScale({1, thickness});
  }
  Object& front = effect.AddChild("front");
  for (const float way : {0.0f, 180.0f}) {
    Emitter flames = Towards(way, 2, Smoke(16, 0, 84, Fire()));
    // Smoke was asked for a reach of 0 because its speed is replaced here. Over its drag of 6,
    // speeds of 200 to 4400 carry flames about 33 to 733 units, so they fill the row instead of
    // ending together.
    flames.speed = {200, 4400};
    Emitter stars = Towards(way, 9, Debris("star", 9, 0, 30, Fire()));
    stars.speed = {300, 1700};
    AddLayers(front, {flames, stars});
  }
  AddLayers(front, {Swell("blast", 170, 0.3f)});
}

// Fireworks.

/// A shell of streaks whose stars then sink and glitter.
void Shell(Object& effect, float reach, const Palette& colors) {
  Emitter stars = Scatter("sparkle", static_cast<int>(reach / 7), reach, 58, colors);
  // The longest life, 1.3 s, stays within the 1.4 s that the table gives each shell.
  stars.life = {0.9f, 1.3f};
  stars.gravity = {0, -260};
  stars.size_over_life = {0.4f, 1, 0.7f, 1, 0.5f, 0.8f, 0};
  AddLayers(effect, {Flash(reach * 1.8f, colors.front()), Streaks(20, reach, colors),
                     Scatter("star", 12, reach * 0.55f, 34, colors), stars});
}

void Finale(Object& effect) {
  // The last shell starts at 2.5 s and lasts 1.4, ending at 3.9, just inside the 4 s this effect
  // has. A later start needs a longer time in the table.
  AddEffect(effect, G::effect_firework_red, {-170, 0}, 0);
  AddEffect(effect, G::effect_firework_blue, {190, 90}, 0.35f);
  AddEffect(effect, G::effect_firework_green, {-90, 220}, 0.7f);
  AddEffect(effect, G::effect_firework_orange, {30, -20}, 1.15f);
  AddEffect(effect, G::effect_firework_green, {200, -60}, 1.7f);
  AddEffect(effect, G::effect_firework_red, {130, 230}, 2.1f);
  AddEffect(effect, G::effect_firework_blue, {-180, 110}, 2.5f);
  AddLayers(effect, {After(1.15f, Confetti(70, 1400))});
}

/// One link of a chain of fireworks.
void Cracker(Object& effect, const char* picture, Color color) {
  AddLayers(effect, {Flash(150, color), Streaks(9, 110, {color, kCream}),
                     Debris(picture, 10, 480, 32, {color, kCream}), Confetti(7, 520)});
}

// Special shots.

/// Light is drawn into the launcher and bursts out again.
void Arrival(Object& effect, const Palette& colors, const Emitter& flourish) {
  // Gather runs for 0.35 s, so the burst at 0.28 begins while the sparkles are still arriving; if
  // either time changes, the other should follow.
  AddLayers(effect, {Gather("sparkle", 12, 130, 40, colors),
                     After(0.28f, Swell("rays", 300, 0.6f, colors.front())),
                     After(0.28f, Scatter("star", 10, 130, 28, colors)), After(0.28f, flourish)});
}

/// What the player sees of a special shot: its picture in a turning halo.
void Glow(Object& effect, BubbleType shot, const char* halo, const Palette& colors) {
  // The first and last colours are taken unchecked, so the palette needs at least one.
  AddSprite(effect, "light", "effects/glow").SetSize({150, 150}).SetColor(colors.front());
  Sprite& rays = AddSprite(effect, "halo", halo).SetSize({140, 140}).SetColor(colors.back());
  rays.object().Add<IdleMotion>(Idle{.period = 0.9f, .swell = 0.08f, .spin = -110});
  AddSprite(effect, "shot", getBubbleSprite(shot))
      .object()
      .Add<IdleMotion>(Idle{.period = 0.9f, .swell = 0.04f, .rock = 5});
  AddParticles(effect, "sparkles", Twinkle(9, 50, colors));
}

struct Effect {
  int number;
  /// How long it lasts.
  float seconds;
  void (*build)(Object&);
};

/// Stays for as long as the shot that carries it.
constexpr float kCarried = 0;

constexpr Effect kEffects[] = {
    {G::effect_boom2, 1, Pop},
    {G::effect_boom3, 1.1f, RangeBlast},
    {G::effect_Lightning, 1, RowBlast},

    {G::effect_firework_blue, 1.4f,
     [](Object& e) {
       Shell(e, 200, {kTeal, kFrost, kPurple});
     }},
    {G::effect_firework_orange, 1.4f,
     [](Object& e) {
       Shell(e, 290, {kOrange, kYellow});
     }},
    {G::effect_firework_green, 1.4f,
     [](Object& e) {
       Shell(e, 170, {kGreen, kCream});
     }},
    {G::effect_firework_red, 1.4f,
     [](Object& e) {
       Shell(e, 210, {kRed, kPink});
     }},
    {G::effect_small_firework1, 2, [](Object& e) { Cracker(e, "star", kYellow); }},
    {G::effect_small_firework2, 2, [](Object& e) { Cracker(e, "sparkle", kPink); }},
    {G::effect_small_firework3, 2, [](Object& e) { Cracker(e, "droplet", kGreen); }},
    {G::effect_small_firework4, 2, [](Object& e) { Cracker(e, "bubble", kPurple); }},
    {G::effect_4fireworks, 4, Finale},

    {G::effect_lianji, 1.2f,
     [](Object& e) {
       AddLayers(
           e, {Swell("ring", 160, 0.4f, kYellow), After(0.12f, Swell("ring", 240, 0.4f, kOrange)),
               Drift("star", 5, 220, 44, {kYellow})});
     }},
    {G::effect_changeColorBull, 0.8f,
     [](Object& e) {
       AddLayers(e,
                 {Swell("rainbow_ring", 130, 0.45f), Debris("splatter_1", 10, 380, 40, Rainbow())});
     }},
    {G::effect_addBull, 1,
     [](Object& e) {
       AddLayers(e, {Flash(130, kPink), Swell("bubble", 100, 0.35f),
                     Drift("bubble", 7, 130, 34, {kWhite, kPink})});
     }},
    {G::effect_Swirl, 0.7f,
     [](Object& e) {
       Emitter whirl = Swell("swirl", 190, 0.6f, kPurple);
       whirl.spin = -720;
       // Swell's growth is turned round: the whirl closes from full size to a tenth while the
       // sparkles are drawn in.
       whirl.size_over_life = {1, 0.8f, 0.1f};
       AddLayers(e, {whirl, Gather("sparkle", 10, 100, 28, {kPurple, kFrost})});
     }},
    {G::effect_Cover, 0.9f,
     [](Object& e) {
       AddLayers(e, {Smoke(5, 36, 44, {kCream}), Debris("twine", 8, 420, 40)});
     }},
    {G::effect_AppearProps1, 0.9f,
     [](Object& e) {
       AddLayers(e, {Smoke(9, 64, 76, {kWhite}), Scatter("star", 7, 110, 30, {kYellow})});
     }},
    {G::effect_AppearProps2, 1,
     [](Object& e) {
       AddLayers(e, {Swell("rays", 240, 0.8f, kCream), Drift("sparkle", 10, 160, 36, Fire())});
     }},

    {G::effect_getcaihongboom, 1.1f,
     [](Object& e) { Arrival(e, Rainbow(), Swell("rainbow_ring", 280, 0.6f)); }},
    {G::effect_getcleanboom, 1.1f,
     [](Object& e) {
       Arrival(e, {kFrost, kBlue}, Towards(90, 7, Streaks(8, 320, {kWhite, kTeal})));
     }},
    {G::effect_getfanweiboom, 1.5f,
     [](Object& e) {
       Arrival(e, Fire(), Swell("blast", 190, 0.4f));
       AddEffect(e, G::effect_lianji, {0, 0}, 0.3f);
     }},
    {G::effect_gethengxiangboom, 1.5f,
     [](Object& e) {
       Emitter sideways = Streaks(2, 380, {kYellow});
       // `even` is still set from Debris, so the range matters: -90 to 270 is a full turn whose
       // two halves have their middles at 0 and 180, the two ways along a row.
       sideways.direction = {-90, 270};
       Arrival(e, {kYellow, kRed}, sideways);
       AddEffect(e, G::effect_lianji, {0, 0}, 0.3f);
     }},
    {G::effect_fanweiboom, kCarried,
     [](Object& e) {
       Glow(e, kRangeShot, "effects/rays", {kOrange, kYellow});
     }},
    {G::effect_hengpaiboom, kCarried,
     [](Object& e) {
       Glow(e, kCleanShot, "effects/rays", {kBlue, kFrost});
       // The nested effect has a time of its own, 1.1 s, so it plays once and goes while the glow
       // stays.
       AddEffect(e, G::effect_getcleanboom, {0, 0}, 0);
     }},
    {G::effect_cleanboom, kCarried,
     [](Object& e) {
       Glow(e, kRowShot, "effects/swirl", {kRed, kYellow});
     }},
    {G::effect_colorboom, kCarried,
     [](Object& e) {
       Glow(e, kRainbowShot, "effects/swirl", {kPink, kTeal, kWhite});
       AddEffect(e, G::effect_getcaihongboom, {0, 0}, 0);
     }},

    {G::effect_binboom, 0.8f,
     [](Object& e) {
       AddLayers(e, {Flash(170, kFrost), Streaks(7, 100, {kWhite}), Debris("shard", 12, 480, 38)});
     }},
    {G::effect_xueboom, 1.2f,
     [](Object& e) {
       AddLayers(e, {Smoke(7, 48, 58, {kWhite, kFrost}), Debris("droplet", 8, 340, 16),
                     After(0.1f, Drift("snowflake", 7, -110, 32))});
     }},
    {G::effect_zengjiabushuboom, 1,
     [](Object& e) {
       AddLayers(e, {Flash(190, kGreen), Swell("ring", 190, 0.45f, kGreen),
                     Scatter("star", 8, 90, 26, {kYellow}), Drift("arrow", 6, 220, 40, {kGreen})});
     }},
    {G::effect_jianshaobushuboom, 1,
     [](Object& e) {
       Emitter arrows = Drift("arrow", 6, -200, 40, {kRed});
       // The same picture rises unturned in the effect above, so it is turned half round to fall.
       arrows.rotation = 180;
       AddLayers(e, {Smoke(8, 54, 66, {kSoot}), arrows});
     }},
};

}  // namespace

void AddEffect(Object& parent, int number, Vec2 position, float delay) {
  Object& place = parent.AddChild("effect", position);
  // The delayed call holds `place` by reference, so it must not run once that object is gone. A
  // delay of 0 takes this path too.
  place.Add<Component>().Invoke(
      delay, [&place, number] { InstantiateUnder(templates::ParticleExamples(number), place); });
}

void RegisterNumberedEffects() {
  for (const Effect& effect : kEffects) {
    // `effect` refers to a row of the static table, so the capture stays valid after this function
    // returns; a loop variable held by value would dangle.
    scene().RegisterTemplate(templates::ParticleExamples(effect.number), [&effect](Object& object) {
      effect.build(object);
      // A carried effect leaves here with neither the effects' sort layer nor a timer, so its end
      // is up to whatever carries it.
      if (effect.seconds == kCarried) return;
      object.SetSortLayer(kSortEffects).Add<destroyByTime>(effect.seconds);
    });
  }
}

}  // namespace tavrinel
