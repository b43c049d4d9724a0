/*
 * Ties one voice of the mixer to a component's life; without a mixer it only counts the clip and
 * keeps the paused flag.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace tavrinel {

AudioSource::AudioSource(std::string_view clip_name, float volume, bool loop)
    : clip_(audio().Take(clip_name)) {
  if (Mixer* mixer = audio().mixer()) voice_ = mixer->Play(clip_, volume, loop);
}

void AudioSource::SetPaused(bool paused) {
  paused_ = paused;
  if (Mixer* mixer = audio().mixer()) mixer->SetPausedSoftly(voice_, paused);
}

void AudioSource::OnApplicationPause(bool paused) {
  // A source paused by SetPaused stays paused when the application resumes.
  if (Mixer* mixer = audio().mixer()) mixer->SetPaused(voice_, paused || paused_);
}

void AudioSource::OnDestroy() {
  if (Mixer* mixer = audio().mixer()) mixer->StopSoftly(voice_);
}

}  // namespace tavrinel
