/*
 * Plays one clip at a time and turns its tracks into poses. Begin resets the clock, Advance moves
 * it by a frame and raises the events that have come due, and Pose samples the tracks and applies
 * them if the clock has moved since the last pose. Tracks of all clips share slots, one for each
 * channel of a part, which remember the built value; sampling starts from that value, so clips do
 * not pile up on each other.
 */
#include "engine/motion/clip_player.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/graphics/sprite.h"

namespace tavrinel {
namespace {

using Channel = Clip::Channel;

/// Keeps a moment that falls on a frame from coming one frame late through rounding.
constexpr float kTimeSlack = 1e-4f;

Vec2 Read(const Object& part, Channel channel) {
  switch (channel) {
    case Channel::kMove:
      return part.local_position();
    case Channel::kTurn:
      return {part.local_rotation(), 0};
    case Channel::kScale:
      return part.scale();
    case Channel::kAlpha:
      return {part.alpha, 0};
    case Channel::kShown:
      return {part.active() ? 1 : 0, 0};
    case Channel::kPicture:
      break;
  }
  return {0, 0};
}

}  // namespace

void ClipPlayer::Play(std::string_view name, float fade_seconds) {
  Begin(IndexOf(name), fade_seconds);
}

std::string_view ClipPlayer::current() const {
  return current_ == kNone ? std::string_view() : clips_[current_].name;
}

std::vector<std::string> ClipPlayer::names() const {
  std::vector<std::string> names;
  std::ranges::transform(clips_, std::back_inserter(names), &NamedClip::name);
  return names;
}

void ClipPlayer::AddNamedClip(std::string name, Clip clip) {
  clips_.push_back({std::move(name), std::move(clip), {}});
}

int ClipPlayer::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &NamedClip::name);
  if (found == clips_.end()) throw std::logic_error("no clip named " + std::string(name));
  return static_cast<int>(found - clips_.begin());
}

void ClipPlayer::Begin(int index, float fade_seconds) {
  if (fade_seconds > 0 && current_ != kNone) {
    // Brings the values up to this moment, including a blend still under way, so that the new fade
    // starts from there without a jump.
    Sample();
    for (Slot& slot : slots_) {
      slot.fade_start = slot.value;
      // A part that has spun must not unwind.
      if (slot.channel == Channel::kTurn) {
        // Takes whole turns off the angle: 725 degrees over a built 0 becomes 5, and 350 becomes
        // -10.
        slot.fade_start.x = slot.built.x + std::remainder(slot.value.x - slot.built.x, 360.0f);
      }
    }
  }
  fade_seconds_ = current_ == kNone ? 0 : fade_seconds;
  current_ = index;
  // Counts starts, so that RaiseEvents notices even a restart of the same clip, which current_
  // would not show.
  ++plays_;
  next_event_ = 0;
  time_ = faded_ = 0;
  playing_ = pose_due_ = true;
  at_end_ = false;
}

void ClipPlayer::Advance() {
  if (!playing_) return;
  const Clip& clip = clips_[current_].clip;
  time_ += kFrameTime;
  faded_ += kFrameTime;
  pose_due_ = true;
  at_end_ = time_ + kTimeSlack >= clip.seconds();
  if (at_end_ && !clip.looping()) {
    time_ = clip.seconds();
    fade_seconds_ = 0;
    playing_ = false;
    // Poses before the events are raised, so that a call at the end finds the parts in their last
    // pose.
    Pose();
  }
  if (!RaiseEvents() || !at_end_ || !clip.looping()) return;
  // Carries the overshoot into the next round: 1.21 s of a 1.2 s clip goes on at 0.01 s. The slack
  // can end a round slightly early, hence the lower bound of 0.
  time_ = std::max(time_ - clip.seconds(), 0.0f);
  next_event_ = 0;
}

/// Tells whether the same clip still plays afterwards.
bool ClipPlayer::RaiseEvents() {
  const auto& events = clips_[current_].clip.events();
  const int play = plays_;
  while (next_event_ < events.size() && events[next_event_].time <= time_ + kTimeSlack) {
    // The index moves on before the call, because the call may begin a clip and set it back to 0.
    events[next_event_++].call();
    if (plays_ != play || doomed()) return false;
  }
  return true;
}

void ClipPlayer::Pose() {
  // Applies a pose once for each move of the clock, so BeforeDraw does nothing after an earlier
  // Pose in the frame. Begin is the first to set the flag, so there is a current clip here.
  if (!std::exchange(pose_due_, false)) return;
  Sample();
  for (Slot& slot : slots_) {
    if (slot.part) Apply(slot);
  }
}

void ClipPlayer::Bind() {
  // Binds just the clips added since the last time, and waits until a pose is needed, when the
  // parts must exist.
  for (; bound_clips_ < clips_.size(); ++bound_clips_) {
    NamedClip& named = clips_[bound_clips_];
    for (const Clip::Track& track : named.clip.tracks()) named.slots.push_back(SlotFor(track));
  }
}

std::size_t ClipPlayer::SlotFor(const Clip::Track& track) {
  Object* part = track.part.empty() ? &object() : object().Child(track.part);
  if (!part) throw std::logic_error(object().name + " has no part " + track.part);
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].part == part && slots_[i].channel == track.channel) return i;
  }
  // Read when the slot is made, before this player has changed the channel; later tracks reuse the
  // slot and so the same built value.
  const Vec2 built = Read(*part, track.channel);
  slots_.push_back({.part = part, .channel = track.channel, .built = built, .fade_start = built});
  if (track.channel == Channel::kPicture)
    slots_.back().built_picture = part->GetOrAdd<Sprite>().path();
  return slots_.size() - 1;
}

void ClipPlayer::Sample() {
  Bind();
  for (Slot& slot : slots_) {
    slot.value = slot.built;
    slot.picture = nullptr;
  }
  const NamedClip& named = clips_[current_];
  for (std::size_t i = 0; i < named.slots.size(); ++i) {
    const Clip::Track& track = named.clip.tracks()[i];
    Slot& slot = slots_[named.slots[i]];
    switch (track.channel) {
      case Channel::kMove:
      case Channel::kTurn:
        // Tracks on one slot add up, which lets MoveX and MoveY work together: built (10, 10) with
        // (5, 0) and (0, 3) gives (15, 13).
        slot.value += track.ValueAt(time_);
        break;
      case Channel::kScale:
        slot.value *= track.ValueAt(time_);
        break;
      case Channel::kAlpha:
      case Channel::kShown:
        slot.value = track.ValueAt(time_);
        break;
      case Channel::kPicture:
        slot.picture = &track.pictures[track.KeyAt(time_)];
        break;
    }
  }
  // Also keeps a fade of 0 seconds from dividing by zero below.
  if (faded_ >= fade_seconds_) return;
  const float share = Eased(Ease::kInOutSine, faded_ / fade_seconds_);
  for (Slot& slot : slots_) {
    // Visibility switches at once, since Apply would take any blend other than 0 as shown.
    if (slot.channel != Channel::kShown) slot.value = glm::mix(slot.fade_start, slot.value, share);
  }
}

void ClipPlayer::Apply(Slot& slot) {
  Object& part = *slot.part;
  switch (slot.channel) {
    case Channel::kMove:
      part.SetLocalPosition(slot.value);
      break;
    case Channel::kTurn:
      part.SetLocalRotation(slot.value.x);
      break;
    case Channel::kScale:
      part.SetScale(slot.value);
      break;
    case Channel::kAlpha:
      part.alpha = slot.value.x;
      break;
    case Channel::kShown:
      part.SetActive(slot.value.x != 0);
      break;
    case Channel::kPicture:
      // Compares addresses, not names, and sets the sprite just when the key in force changes.
      // Null stands for the built picture.
      if (std::exchange(slot.shown_picture, slot.picture) == slot.picture) break;
      part.Get<Sprite>()->SetPicture(slot.picture ? *slot.picture : slot.built_picture);
      break;
  }
}

}  // namespace tavrinel
