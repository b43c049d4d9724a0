#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/ease.h"

namespace tavrinel {

/// A value at a moment of a clip, and the ease by which it is reached from the key before.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::kInOutSine;
};

/// Keys in the order of time. The first holds before its moment and the last after it.
template <class T>
using Keys = std::vector<Key<T>>;

/// Keyframed motion of the parts of an object, with events. A part is a path of child names, ""
/// being the object itself. Moves, turns and scales are relative to the part as it was built, and
/// whatever the playing clip leaves out is as it was built.
///
///     Clip(1.2f).Looping().Turn("body/arm", {{0, 0}, {0.4f, 35}, {1.2f, 0}}).Event(0.4f, call)
class Clip {
 public:
  enum class Channel { kMove, kTurn, kScale, kAlpha, kShown, kPicture };

  struct Track {
    std::string part;
    Channel channel;
    Keys<Vec2> keys;                    // a single number is kept in x
    std::vector<std::string> pictures;  // of a picture track, one for each key

    /// The last key at or before `time`, or else the first.
    std::size_t KeyAt(float time) const;
    Vec2 ValueAt(float time) const;
  };

  struct TimedCall {
    float time;
    std::function<void()> call;
  };

  explicit Clip(float seconds) : seconds_(seconds) {}

  /// Has it start over at its end; otherwise it holds its last pose.
  Clip& Looping();

  /// Offsets from the built position.
  Clip& Move(std::string part, Keys<Vec2> offsets);
  Clip& MoveX(std::string part, const Keys<float>& offsets);
  Clip& MoveY(std::string part, const Keys<float>& offsets);
  /// Degrees added to the built rotation.
  Clip& Turn(std::string part, const Keys<float>& degrees);
  /// Factors of the built scale: one for both axes, or one for each.
  Clip& Scale(std::string part, const Keys<float>& factors);
  Clip& Squash(std::string part, Keys<Vec2> factors);
  /// The part's own `alpha`.
  Clip& Fade(std::string part, const Keys<float>& alphas);
  /// Switches the part on and off.
  Clip& Show(std::string part, const Keys<bool>& shown);
  /// Switches the picture of the part's sprite.
  Clip& Picture(std::string part, const Keys<const char*>& pictures);

  /// Calls `call` whenever the clip passes `time`, in headless play too.
  Clip& Event(float time, std::function<void()> call);
  Clip& AtEnd(std::function<void()> call) { return Event(seconds_, std::move(call)); }

  float seconds() const { return seconds_; }
  bool looping() const { return looping_; }
  const std::vector<Track>& tracks() const { return tracks_; }
  /// In the order of time.
  const std::vector<TimedCall>& events() const { return events_; }

 private:
  Clip& Add(std::string part, Channel channel, Keys<Vec2> keys);

  float seconds_;
  bool looping_ = false;
  std::vector<Track> tracks_;
  std::vector<TimedCall> events_;
};

}  // namespace tavrinel
