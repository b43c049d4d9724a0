#pragma once

#include "engine/motion/clip_player.h"

namespace tavrinel {

/// Clips that are played by name. One that does not loop poses its parts in every frame, drawn or
/// not, so that a panel which slides in can be pressed where it is.
class Animation : public ClipPlayer {
 public:
  Animation() = default;
  /// Has one clip, and plays it each time the object is shown.
  explicit Animation(Clip clip);

  Animation& AddClip(std::string name, Clip clip);

  /// Plays a clip from its start each time the object is shown.
  Animation& PlayOnEnable(std::string_view name);

 private:
  void OnEnable() override;
  void Update() override;

  int on_enable_ = kNone;
};

}  // namespace tavrinel
