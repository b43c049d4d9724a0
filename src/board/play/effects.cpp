/*
 * Creates the short-lived visuals of the board and sees to it that they disappear again.
 * Everything is parented to the attempt's loose object, so a reload clears it away. Frequent
 * effects come from a pool and go back through timed routines on the attempt, while the others are
 * instantiated and remove themselves when their particles or flight are done. initEffect has to
 * run before the first createEffect, which reads the template paths it stores.
 */
#include "board/play/effects.h"

#include "board/decor/splash_effect.h"
#include "board/play/bubble_manager.h"
#include "board/state/audio_manager.h"
#include "board/state/object_names.h"
#include "board/state/sort_layers.h"
#include "board/state/template_paths.h"
#include "engine/core/random.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

constexpr const char* SplatterSprites[] = {"effects/splatter_1", "effects/splatter_2",
                                           "effects/splatter_3", "effects/splatter_4"};
// Ordered as the board colours count up from Color1, because GetSplashColor uses that distance as
// the index. A further board colour would need an entry here.
constexpr Color SplashEffectColor[] = {Color::Hex(0xf0304f), Color::Hex(0xffc21f),
                                       Color::Hex(0x3fc43a), Color::Hex(0x2196f3),
                                       Color::Hex(0xa64df0), Color::Hex(0x1fd6c4)};

/// Lets a looping emitter run one round, and removes its object when the last particle has died.
void EndAfterOneRound(Particles& particles) {
  particles.DestroyWhenDone();
  particles.Invoke(particles.emitter().duration, [&particles] { particles.Stop(); });
}

}  // namespace

void PlaySound(std::string_view clip) { AudioManager::Instance()->PlaySound(clip); }

void BoardEffects::initEffect() {
  for (int index = 0; index < std::ssize(ParticleExamples); ++index) {
    ParticleExamples[index] = templates::ParticleExamples(index);
  }
}

Object& BoardEffects::createEffect(int index, Vec2 position) {
  const bool pooled = index == G::effect_boom2;
  // at() throws for a number outside 0 to 30, so callers have to filter out negative "no effect"
  // values first.
  const std::string& path = ParticleExamples.at(index);
  Object& effect = pooled ? scene().pool(kPooledTag).Spawn(path, position, &board_.loose())
                          : Instantiate(path, position, &board_.loose());
  // A layer set in the template wins; the common effects layer is only the fallback.
  if (!effect.own_sort_layer()) effect.SetSortLayer(kSortEffects);
  if (pooled) {
    board_.attempt().StartRoutine(HideEffect(effect));
    // Pooled effects leave early: they are handed back after a second, so they are neither
    // destroyed nor listed in onScreenParticles.
    return effect;
  }
  if (auto* particles = effect.Get<Particles>(); particles && particles->emitter().loop) {
    EndAfterOneRound(*particles);
  }
  onScreenParticles.emplace_back(effect);
  return effect;
}

void BoardEffects::AddBullBoomEffect(BubbleType type, Vec2 position) {
  const CatalogueEntry& entry = LookUp(type);
  // A negative number means that the type pops silently as well, since the sound is played further
  // down.
  if (entry.pop_effect < 0) return;
  const Object* drops = createEffect(entry.pop_effect, position).Child(names::kPopDrops);
  if (drops && IsBoardColor(type)) drops->Get<Particles>()->color = GetSplashColor(type);
  if (!entry.pop_sound.empty()) PlaySound(entry.pop_sound);
}

Routine BoardEffects::CheckForDeletedParticles() {
  while (true) {
    co_await Seconds(5);
    // An effect that has destroyed itself leaves a null Ref behind. Without this sweep the list
    // would grow for as long as the scene is open.
    std::erase(onScreenParticles, nullptr);
  }
}

void BoardEffects::SetSplashState(Index setIndex, float timeDelay) {
  const Bubble* bubble = board_._grid.Get(setIndex);
  if (!bubble) return;
  const int lowest = board_._grid.MaxRow();
  // Only even rows reach both walls; odd ones are set in by half a bubble.
  const bool at_wall = !setIndex.odd() && (setIndex.col == 0 || setIndex.col == G::cols - 1);
  // Row 0 counts as an edge just while the whole board fits on the screen. Otherwise the top
  // visible row takes its part: with show_rows at 10 and the lowest row at 14, that is row 4.
  const bool at_edge = setIndex.row == 0 ? lowest <= Scroll::show_rows : at_wall;
  if (!at_edge && setIndex.row != lowest - Scroll::show_rows) return;
  for (int i = 0; i < 3; ++i) {
    // Position and colour are read now and passed by value, because the bubble may be gone when
    // the delay ends.
    board_.attempt().StartRoutine(
        EmitSingleSplatter(bubble->position(), GetSplashColor(bubble->type), timeDelay));
  }
}

Color BoardEffects::GetSplashColor(BubbleType type) {
  // Color1 gives entry 0, and so does a type that is not a board colour.
  return SplashEffectColor[IsBoardColor(type) ? type - Color1 : 0];
}

void BoardEffects::ShowLightning(const std::vector<Ref<Object>>& path) {
  Object& bolt =
      scene().pool(kPooledTag).Spawn(templates::lightningControll, {0, 0}, &board_.loose());
  // A reused bolt still has its previous path, so this is set at each spawn.
  bolt.GetInChildren<Lightning>()->through = path;
  PlaySound("lightSound");
  board_.attempt().StartRoutine(delayLightning(bolt));
}

Vec2 BoardEffects::GoalPoint() const { return GoalPoint(*board_.links.SavaAnimationEndPos); }

Vec2 BoardEffects::GoalPoint(const Object& point) {
  // The goal may lie in another space than the board, such as that of the interface, so its
  // position is converted before anything flies there.
  return Screen::Convert(point.position(), point.space(), Space::kWorld);
}

void BoardEffects::FlyAnimal(Vec2 from, int cells, Vec2 goal, float end_scale) {
  // Any count other than 1 or 3 gets the picture for seven.
  const auto [path, seconds] = cells == 1   ? std::pair{"SaveAnimals/SaveOne", 1.4f}
                               : cells == 3 ? std::pair{"SaveAnimals/SaveThreeImage", 1.5f}
                                            : std::pair{"SaveAnimals/SaveSevenImage", 1.6f};
  Object& animal = Instantiate(path, from, &board_.loose()).SetSortLayer(kSortFlyers);
  MoveTo(animal, goal, seconds).SetEase(Ease::kInCubic).OnComplete([&animal] {
    BallComeplete(animal);
  });
  // Waits one second and takes the rest of the flight, so both tweens end together: a flight of
  // 1.4 seconds shrinks or grows during its last 0.4.
  ScaleTo(animal, end_scale, seconds - 1).SetDelay(1).SetEase(Ease::kInOutSine);
}

Routine BoardEffects::showAfterRemove(Vec2 position, float delay) {
  co_await Seconds(delay);
  Object& marker = Instantiate(templates::SavaAnimation_dogbone2, position, &board_.loose());
  marker.SetSortLayer(kSortFlyers);
  MoveTo(marker, GoalPoint(), 1.5f).SetEase(Ease::kInOutSine).OnComplete([&marker] {
    BallComeplete(marker);
  });
  ScaleTo(marker, 0.6f, 1.5f).SetEase(Ease::kInOutSine);
}

void BoardEffects::BallComeplete(Object& flyer) {
  PlaySound("moveToPoint");
  flyer.Destroy();
}

// Takes a Ref and not a plain reference, since the object can be destroyed while the routine
// waits.
Routine BoardEffects::HideEffect(Ref<Object> effect) {
  co_await Seconds(1);
  Pool::Despawn(effect);
}

Routine BoardEffects::EmitSingleSplatter(Vec2 position, Color ColorBall, float timeSet) {
  co_await Seconds(timeSet);
  Object& splatter =
      scene().pool(kPooledTag).Spawn(templates::SplashEffect, position, &board_.loose());
  splatter.Get<SplashEffect>()->SetState(looks_rng().Pick(SplatterSprites), ColorBall);
  // The 4.5 seconds start after the delay, so a splatter delayed by 0.2 is returned 4.7 seconds
  // after the request.
  co_await DestroySplashEffect(splatter);
}

Routine BoardEffects::DestroySplashEffect(Ref<Object> splashEffectClone) {
  co_await Seconds(4.5f);
  Pool::Despawn(splashEffectClone);
}

Routine BoardEffects::delayLightning(Ref<Object> light) {
  co_await Seconds(0.6f);
  Pool::Despawn(light);
}

}  // namespace tavrinel
