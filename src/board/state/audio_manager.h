#pragma once

#include <string_view>
#include <vector>

#include "board/state/singleton.h"
#include "engine/audio/audio_source.h"

namespace tavrinel {

/// The sound service: effects and music, by clip name, under the player's two switches.
class AudioManager : public Singleton<AudioManager> {
 public:
  /// Plays a clip once, if the sound switch is on.
  void PlaySound(std::string_view clip);

  /// Plays a clip once whatever the switches.
  AudioSource* Play(std::string_view clip);
  /// Plays a clip on a new child of `emitter`, which goes when a clip that is not looped ends.
  AudioSource* Play(std::string_view clip, Object& emitter, float volume, bool isLoop);
  /// Play once, or looped, on the service's own object: the sound outlives the emitter.
  AudioSource* Play(std::string_view clip, Object& emitter, float volume);
  AudioSource* PlayLoop(std::string_view clip, Object& emitter, float volume);
  /// Ends a source that this service started; anything else is ignored.
  void Stop(const AudioSource* source);

  /// Stops the music and, if the music switch is on, loops `music` in its place.
  AudioSource* PlayMusic(std::string_view music, float volume = 1);
  void stopMusic();
  void PauseMusic();
  void UnpauseMusic();
  /// The current music, paused or not; null when there is none.
  AudioSource* activeMusic() const { return _activeMusic; }

  /// Pause and resume everything but the music.
  void PauseFX();
  void UnpauseFX();

 private:
  struct ClipInfo {
    Ref<AudioSource> source;
    float defaultVolume;
  };

  /// Forgets finished sources, five times a second.
  void Update() override;
  void SetEffectsPaused(bool paused);

  std::vector<ClipInfo> _activeAudio;
  Ref<AudioSource> _activeMusic;
  float timeSet = 0;
};

}  // namespace tavrinel
