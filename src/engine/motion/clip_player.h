#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/clip.h"
#include "engine/scene/object.h"

namespace tavrinel {

/// What `Animation` and `Animator` share: named clips, one of which plays and poses the parts.
/// Poses are worked out only for frames that are drawn, so put no collider on a keyed part.
class ClipPlayer : public Component {
 public:
  /// Plays a clip from its start, blending from the pose before over `fade_seconds`. An unknown
  /// name is a programming error and throws.
  void Play(std::string_view name, float fade_seconds = 0);

  /// The name of the clip that plays or has played last; empty before the first.
  std::string_view current() const;

  /// The names of all its clips.
  std::vector<std::string> names() const;

  /// A clip has been started and has not come to its end.
  bool playing() const { return playing_; }

  /// Leaves the clip where it is.
  void Stop() { playing_ = false; }

 protected:
  static constexpr int kNone = -1;

  void AddNamedClip(std::string name, Clip clip);
  int IndexOf(std::string_view name) const;
  void Begin(int index, float fade_seconds);
  /// Moves the clip on by a frame and raises its events.
  void Advance();
  void Pose();

  int current_index() const { return current_; }
  bool looping() const { return current_ != kNone && clips_[current_].clip.looping(); }
  /// The clip has reached its end, or started over, in the last `Advance` or (if it holds) before.
  bool at_end() const { return at_end_; }

 private:
  struct NamedClip {
    std::string name;
    Clip clip;
    std::vector<std::size_t> slots;  // of each track
  };

  /// One channel of one part.
  struct Slot {
    Ref<Object> part;
    Clip::Channel channel;
    Vec2 built;
    std::string built_picture;
    Vec2 value;
    Vec2 fade_start;
    const std::string* picture = nullptr;
    const std::string* shown_picture = nullptr;
  };

  void BeforeDraw() override { Pose(); }

  void Bind();
  std::size_t SlotFor(const Clip::Track& track);
  void Sample();
  bool RaiseEvents();
  static void Apply(Slot& slot);

  std::deque<NamedClip> clips_;  // an event may add a clip while its own is in use
  std::vector<Slot> slots_;
  std::size_t bound_clips_ = 0;
  int current_ = kNone;
  int plays_ = 0;
  std::size_t next_event_ = 0;
  float time_ = 0;
  float fade_seconds_ = 0;
  float faded_ = 0;
  bool playing_ = false;
  bool at_end_ = false;
  bool pose_due_ = false;
};

}  // namespace tavrinel
