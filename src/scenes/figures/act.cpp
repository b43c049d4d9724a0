/*
 * Turns beats and a few numbers into keyframes that animate a figure's joints and pictures. The
 * free functions lay out lists of keys; the methods of Act feed these to one clip, leaving out
 * joints and pictures that the figure lacks, and return the act so that calls chain. Marks are
 * extra sprites on the actor's root, made when first needed and chosen by the tracks the clip
 * already has, so a mark's name must be found before its tracks are added.
 */
#include "scenes/figures/act.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/sprite.h"

namespace tavrinel {
namespace {

/// How long a joint takes to get into a held pose, and out of it.
constexpr float kEaseIn = 0.18f;
constexpr float kEaseOut = 0.25f;

/// The keys of one period, whose times run from 0 to 1, laid end to end over a beat.
template <class T>
Keys<T> Repeat(Beat beat, const Keys<T>& period) {
  Keys<T> keys;
  for (int i = 0; i < beat.times; ++i) {
    for (Key<T> key : period) {
      key.time = beat.At(static_cast<float>(i) + key.time);
      keys.push_back(key);
    }
  }
  return keys;
}

Keys<float> FromRestAndBack(Keys<float> keys) {
  // Hold(1, 2, v) gets a 0 at 0.82 and another at 2.25; a start before 0.18 puts the first key
  // below 0. The list must not be empty, as front() needs a key.
  keys.insert(keys.begin(), {keys.front().time - kEaseIn, 0});
  keys.push_back({keys.back().time + kEaseOut, 0});
  return keys;
}

}  // namespace

Actor BuildActor(Object& root, const Rig& rig, int order) {
  BuildRig(root, rig, order);
  return {root, rig, order};
}

Keys<float> Swing(Beat beat, float reach, float centre) {
  // A swing of 10 about 0, once over 0 to 2 s, has 10 at 0.5 and -10 at 1.5, with 0 added at both
  // ends. The beat must repeat at least once, or front() has no key to give.
  Keys<float> keys = Repeat<float>(beat, {{0.25f, centre + reach}, {0.75f, centre - reach}});
  keys.front().ease = Ease::kOutSine;
  keys.insert(keys.begin(), {beat.start, centre});
  keys.push_back({beat.end, centre, Ease::kInSine});
  return keys;
}

Keys<float> Pulse(Beat beat, float peak, float rest) {
  Keys<float> keys = Repeat<float>(beat, {{0.5f, peak}, {1, rest}});
  keys.insert(keys.begin(), {beat.start, rest});
  return keys;
}

Keys<float> SwingAbout(Beat beat, float reach, float centre) {
  return FromRestAndBack(Swing(beat, reach, centre));
}

Keys<float> Hold(float start, float end, float value) {
  return FromRestAndBack({{start, value, Ease::kOutBack}, {end, value}});
}

Act& Act::Swap(const char* part, const char* kind, Keys<const char*> looks) {
  if (!Has(part)) return *this;
  for (Key<const char*>& look : looks) {
    // A key holds a bare pointer, so it is taken from the loaded picture's path and not from the
    // joined string, which is gone after this statement.
    look.value = pictures().Get(actor_.rig.PicturePath(kind) + look.value)->path().c_str();
  }
  clip_.Picture(part, looks);
  return *this;
}

Act& Act::Blink(float time, const char* usual) {
  return Eyes({{0, usual}, {time, "shut"}, {time + 0.12f, usual}});
}

Act& Act::Turn(const std::string& part, const Keys<float>& degrees) {
  if (Has(part)) clip_.Turn(part, degrees);
  return *this;
}

Act& Act::TurnLeft(const char* pair, Keys<float> degrees) {
  // The left side mirrors the right: with TurnBoth, 30 turns the left joint by -30.
  for (Key<float>& key : degrees) key.value = -key.value;
  return Turn(joint::Left(pair), degrees);
}

Act& Act::TurnRight(const char* pair, const Keys<float>& degrees) {
  return Turn(joint::Right(pair), degrees);
}

Act& Act::TurnBoth(const char* pair, const Keys<float>& degrees) {
  return TurnLeft(pair, degrees).TurnRight(pair, degrees);
}

Act& Act::MoveX(const std::string& part, const Keys<float>& offsets) {
  if (Has(part)) clip_.MoveX(part, offsets);
  return *this;
}

Act& Act::MoveY(const std::string& part, const Keys<float>& offsets) {
  if (Has(part)) clip_.MoveY(part, offsets);
  return *this;
}

Act& Act::Stretch(const std::string& part, const Keys<float>& factors) {
  Keys<Vec2> scales;
  for (const auto& [time, factor, ease] : factors) {
    // Height and width work against each other: a factor of 1.21 narrows to 1 / 1.1, about 0.91.
    // Factors must be above 0.
    scales.push_back({time, {1 / std::sqrt(factor), factor}, ease});
  }
  if (Has(part)) clip_.Squash(part, std::move(scales));
  return *this;
}

Act& Act::Breathe(int times, float depth) {
  const Beat breaths{0, clip_.seconds(), times};
  return Stretch(joint::kBody, Pulse(breaths, 1 + 0.025f * depth, 1))
      .MoveY(joint::kHead, Swing(breaths, -depth));
}

Act& Act::Hop(Beat beat, float height) {
  // A hop of 20 gives 0.12; from 40 up it stays at 0.18.
  const float give = std::min(0.06f + height * 0.003f, 0.18f);
  MoveY(joint::kFigure,
        Repeat<float>(beat, {{0.2f, 0}, {0.5f, height, Ease::kOutQuad}, {0.8f, 0, Ease::kInQuad}}));
  // The figure crouches at 0.17, before it lifts at 0.2, and flattens at 0.87, after landing at
  // 0.8. The last key is at 0.99 because the next period starts with one at 1.
  return Stretch(joint::kFigure, Repeat<float>(beat, {{0, 1},
                                                      {0.17f, 1 - give},
                                                      {0.3f, 1 + give * 0.6f},
                                                      {0.5f, 1},
                                                      {0.78f, 1 + give * 0.3f},
                                                      {0.87f, 1 - give * 0.8f},
                                                      {0.99f, 1}}));
}

/// The acts of a figure share its marks, so it has only as many as one of them shows.
std::string Act::FreeMark(const char* picture) {
  // A second "star" in the same clip becomes "star+", a third "star++"; a sprite that another act
  // made under that name is used again.
  std::string name = picture;
  while (std::ranges::count(clip_.tracks(), name, &Clip::Track::part) > 0) name += '+';
  if (!Has(name)) {
    const std::string path = std::string("figures/marks/") + picture;
    AddSprite(actor_.root, name, path, {0, 0}, actor_.order).object().alpha = 0;
  }
  return name;
}

Act& Act::Mark(const char* picture, Beat beat, Vec2 from, Vec2 to, float size) {
  const std::string mark = FreeMark(picture);
  // Faded out by 0.96, the mark goes back to `from` and to size 0 unseen when the next period
  // starts.
  clip_.Move(mark, Repeat<Vec2>(beat, {{0, from}, {0.98f, to, Ease::kOutSine}}))
      .Scale(mark, Repeat<float>(beat, {{0, 0}, {0.3f, size, Ease::kOutBack}, {0.98f, size}}))
      .Fade(mark, Repeat<float>(beat, {{0, 0}, {0.1f, 1}, {0.65f, 1}, {0.96f, 0}}));
  return *this;
}

Act& Act::Event(float time, std::function<void()> call) {
  clip_.Event(time, std::move(call));
  return *this;
}

}  // namespace tavrinel
