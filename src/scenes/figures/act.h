#pragma once

#include <functional>
#include <string>

#include "engine/motion/clip.h"
#include "scenes/figures/rig.h"

namespace tavrinel {

/// A figure that has been built, for writing its clips.
struct Actor {
  Object& root;
  const Rig& rig;
  int order = 0;
};

/// Builds a figure under `root`.
Actor BuildActor(Object& root, const Rig& rig, int order = 0);

/// A stretch of a clip in which something happens `times` times over.
struct Beat {
  float start;
  float end;
  int times = 1;

  float period() const { return (end - start) / static_cast<float>(times); }
  /// The moment after so many periods.
  float At(float periods) const { return start + periods * period(); }
};

/// Keys that swing `reach` to either side of `centre`, starting and ending on it.
Keys<float> Swing(Beat beat, float reach, float centre = 0);
/// Keys that go from `rest` to `peak` and back.
Keys<float> Pulse(Beat beat, float peak, float rest = 0);
/// The same swing, eased into from rest before the beat and back to rest after it.
Keys<float> SwingAbout(Beat beat, float reach, float centre);
/// Keys that reach `value` at `start`, keep it until `end`, and are at rest before and after.
Keys<float> Hold(float start, float end, float value);

/// Writes a clip in an animator's terms. Joints that the figure lacks are left out, so one act
/// serves figures with and without a tail or wings.
class Act {
 public:
  Act(const Actor& actor, float seconds) : actor_(actor), clip_(seconds) {}

  /// Expressions, by the end of their pictures' names.
  Act& Eyes(const Keys<const char*>& looks) { return Swap(joint::kEyes, "eyes_", looks); }
  Act& Mouth(const Keys<const char*>& looks) { return Swap(joint::kMouth, "mouth_", looks); }
  Act& Face(const char* eyes, const char* mouth) { return Eyes({{0, eyes}}).Mouth({{0, mouth}}); }
  /// Shuts the eyes for a moment, and otherwise has them look `usual`.
  Act& Blink(float time, const char* usual = "open");

  Act& Turn(const std::string& part, const Keys<float>& degrees);
  /// Turn one or both joints of a pair; positive degrees lift an arm outward on either side.
  Act& TurnLeft(const char* pair, Keys<float> degrees);
  Act& TurnRight(const char* pair, const Keys<float>& degrees);
  Act& TurnBoth(const char* pair, const Keys<float>& degrees);
  Act& MoveX(const std::string& part, const Keys<float>& offsets);
  Act& MoveY(const std::string& part, const Keys<float>& offsets);
  /// Makes a part taller by a factor and narrower to match, so that it keeps its bulk.
  Act& Stretch(const std::string& part, const Keys<float>& factors);

  /// Breathes `times` times in the clip; the head follows the chest a little late.
  Act& Breathe(int times, float depth = 1);
  /// Jumps, with a crouch before each and a squash on landing.
  Act& Hop(Beat beat, float height);
  /// Lets a small picture of "figures/marks" pop up at `from` and fade on its way to `to`.
  Act& Mark(const char* picture, Beat beat, Vec2 from, Vec2 to, float size = 1);

  Act& Event(float time, std::function<void()> call);

  /// The clip, which holds its last pose or starts over.
  Clip Once() { return std::move(clip_); }
  Clip Loop() { return std::move(clip_.Looping()); }
  /// The clip, with a call at its end.
  Clip Then(std::function<void()> call) { return std::move(clip_.AtEnd(std::move(call))); }

 private:
  bool Has(const std::string& part) const {
    return part.empty() || actor_.root.Child(part) != nullptr;
  }
  Act& Swap(const char* part, const char* kind, Keys<const char*> looks);
  std::string FreeMark(const char* picture);

  const Actor& actor_;
  Clip clip_;
};

}  // namespace tavrinel
