/*
 * Builds a clip as a list of tracks and a sorted list of timed calls, and reads a track's value at
 * a moment. Each kind of motion is brought to Vec2 keys, so that one lookup and one blend serve
 * them all; pictures keep their names beside the keys instead.
 */
#include "engine/motion/clip.h"

namespace tavrinel {
namespace {

/// Turns keys of one number into keys of that number times `axes`.
template <class Number>
Keys<Vec2> Spread(const Keys<Number>& keys, Vec2 axes = {1, 0}) {
  Keys<Vec2> spread;
  spread.reserve(keys.size());
  for (const auto& key : keys) {
    spread.push_back({key.time, axes * static_cast<float>(key.value), key.ease});
  }
  return spread;
}

}  // namespace

std::size_t Clip::Track::KeyAt(float time) const {
  // Finds the first key later than `time` and steps back one: with keys at 0, 0.4 and 1.2, a time
  // of 0.5 finds index 2 and gives 1.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Vec2>::time);
  return next == keys.begin() ? 0 : static_cast<std::size_t>(next - keys.begin()) - 1;
}

Vec2 Clip::Track::ValueAt(float time) const {
  // The track must have at least one key.
  const std::size_t index = KeyAt(time);
  const Key<Vec2>& from = keys[index];
  if (index + 1 == keys.size() || time <= from.time || channel == Channel::kShown) {
    return from.value;
  }
  const Key<Vec2>& to = keys[index + 1];
  // `to` lies after `time`, so the divisor is above zero even if two keys share a moment. From 0
  // at 0 s to 35 at 0.4 s, kInOutSine gives 17.5 at 0.2 s.
  return glm::mix(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

Clip& Clip::Looping() {
  looping_ = true;
  return *this;
}

Clip& Clip::Move(std::string part, Keys<Vec2> offsets) {
  return Add(std::move(part), Channel::kMove, std::move(offsets));
}

Clip& Clip::MoveX(std::string part, const Keys<float>& offsets) {
  return Move(std::move(part), Spread(offsets));
}

Clip& Clip::MoveY(std::string part, const Keys<float>& offsets) {
  return Move(std::move(part), Spread(offsets, {0, 1}));
}

Clip& Clip::Turn(std::string part, const Keys<float>& degrees) {
  return Add(std::move(part), Channel::kTurn, Spread(degrees));
}

Clip& Clip::Scale(std::string part, const Keys<float>& factors) {
  return Squash(std::move(part), Spread(factors, {1, 1}));
}

Clip& Clip::Squash(std::string part, Keys<Vec2> factors) {
  return Add(std::move(part), Channel::kScale, std::move(factors));
}

Clip& Clip::Fade(std::string part, const Keys<float>& alphas) {
  return Add(std::move(part), Channel::kAlpha, Spread(alphas));
}

Clip& Clip::Show(std::string part, const Keys<bool>& shown) {
  return Add(std::move(part), Channel::kShown, Spread(shown));
}

Clip& Clip::Picture(std::string part, const Keys<const char*>& pictures) {
  Add(std::move(part), Channel::kPicture, {});
  for (const auto& key : pictures) {
    // The empty value only fills the key; its time lets KeyAt find the index of the picture.
    tracks_.back().keys.push_back({key.time, {}});
    tracks_.back().pictures.emplace_back(key.value);
  }
  return *this;
}

Clip& Clip::Event(float time, std::function<void()> call) {
  // Inserting after equal times keeps calls of one moment in the order of adding, and RaiseEvents
  // relies on the list being sorted.
  events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedCall::time),
                 {time, std::move(call)});
  return *this;
}

Clip& Clip::Add(std::string part, Channel channel, Keys<Vec2> keys) {
  tracks_.push_back({std::move(part), channel, std::move(keys), {}});
  return *this;
}

}  // namespace tavrinel
