/*
 * Plays clips by giving each one a child object that carries its source. The list of active
 * sources holds references that turn null once that object is destroyed, and Update sweeps those
 * out. Music is in the same list as the effects and is told apart only by _activeMusic.
 */
#include "board/state/audio_manager.h"

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "engine/core/clock.h"
#include "engine/scene/object.h"

namespace tavrinel {
namespace {

constexpr float kPruneSeconds = 0.2f;
/// The device runs a buffer or two behind the game, and must not lose the end of a clip.
constexpr float kDeviceLagSeconds = 0.05f;

}  // namespace

void AudioManager::PlaySound(std::string_view clip) {
  if (Commondata::game_sound == G::open) Play(clip);
}

AudioSource* AudioManager::Play(std::string_view clip) { return Play(clip, object(), 1, false); }

AudioSource* AudioManager::Play(std::string_view clip, Object& emitter, float volume, bool isLoop) {
  Object& holder = emitter.AddChild(std::string("Audio: ").append(clip));
  AudioSource& source = holder.Add<AudioSource>(clip, volume, isLoop);
  // A clip of 1.2 seconds keeps its object for 1.25. A looping one gets no end here and plays
  // until it is stopped or its emitter goes.
  if (!isLoop) holder.DestroyAfter(source.clip().seconds + kDeviceLagSeconds);
  _activeAudio.push_back({source, volume});
  return &source;
}

AudioSource* AudioManager::Play(std::string_view clip, Object& /*emitter*/, float volume) {
  return Play(clip, object(), volume, false);
}

AudioSource* AudioManager::PlayLoop(std::string_view clip, Object& /*emitter*/, float volume) {
  return Play(clip, object(), volume, true);
}

void AudioManager::Stop(const AudioSource* source) {
  // Finished entries hold null until the next sweep, so a null argument would match them and be
  // dereferenced below.
  if (!source) return;
  for (const ClipInfo& info : _activeAudio) {
    if (info.source.get() == source) info.source->object().Destroy();
  }
}

AudioSource* AudioManager::PlayMusic(std::string_view music, float volume) {
  stopMusic();
  if (Commondata::game_music == G::open) _activeMusic = Play(music, object(), volume, true);
  // Null when the music switch is off, since stopMusic has just cleared it.
  return _activeMusic;
}

void AudioManager::stopMusic() {
  Stop(_activeMusic);
  _activeMusic = {};
}

void AudioManager::PauseMusic() {
  if (_activeMusic) _activeMusic->SetPaused(true);
}

void AudioManager::UnpauseMusic() {
  if (_activeMusic) _activeMusic->SetPaused(false);
}

void AudioManager::PauseFX() { SetEffectsPaused(true); }

void AudioManager::UnpauseFX() { SetEffectsPaused(false); }

// Reaches only sources already in the list; a clip started during the pause still plays.
void AudioManager::SetEffectsPaused(bool paused) {
  for (const ClipInfo& info : _activeAudio) {
    if (info.source && info.source.get() != _activeMusic.get()) info.source->SetPaused(paused);
  }
}

void AudioManager::Update() {
  timeSet += kFrameTime;
  if (timeSet < kPruneSeconds) return;
  timeSet = 0;
  std::erase_if(_activeAudio, [](const ClipInfo& info) { return !info.source; });
}

}  // namespace tavrinel
