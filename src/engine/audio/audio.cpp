/*
 * Looks a clip up on disk at its first request only and keeps the outcome, found or not, beside a
 * count of requests.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace tavrinel {

Audio::Audio(std::string clip_folder, bool use_device)
    : clip_folder_(std::move(clip_folder)), mixer_(use_device ? Mixer::Open() : nullptr) {
  if (mixer_) mixer_->LoadAhead(clip_folder_);
}

Audio::~Audio() = default;

const SoundClip& Audio::Take(std::string_view name) {
  auto found = requests_.find(name);
  if (found == requests_.end()) {
    found = requests_.emplace(name, Request{.clip = FindSoundClip(clip_folder_, name)}).first;
    if (found->second.clip.path.empty()) LogWarning("There is no sound clip \"{}\"", name);
  }
  ++found->second.times;
  // A map never moves its entries, so the reference outlasts later insertions, and AudioSource can
  // hold on to it.
  return found->second.clip;
}

int Audio::TimesPlayed(std::string_view name) const {
  const auto found = requests_.find(name);
  return found == requests_.end() ? 0 : found->second.times;
}

}  // namespace tavrinel
