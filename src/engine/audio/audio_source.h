#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace tavrinel {

enum class Voice : std::uint32_t;

/// Plays a clip from the moment it is added until the clip ends or it is destroyed. It keeps quiet
/// while the application is paused.
class AudioSource : public Component {
 public:
  AudioSource(std::string_view clip_name, float volume, bool loop);

  const SoundClip& clip() const { return clip_; }

  bool paused() const { return paused_; }
  void SetPaused(bool paused);

 private:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  const SoundClip& clip_;
  Voice voice_{};
  bool paused_ = false;
};

}  // namespace tavrinel
