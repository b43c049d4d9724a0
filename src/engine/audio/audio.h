#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"

namespace tavrinel {

class Mixer;

/// The clips and the sound device. Without a device all goes on as usual, in silence.
class Audio {
 public:
  /// A clip that has been asked for, whether or not it exists, and how often.
  struct Request {
    SoundClip clip;
    int times = 0;
  };

  Audio(std::string clip_folder, bool use_device);
  ~Audio();

  /// The clip of that name, noted as played. An unknown name is logged once and gives an empty
  /// clip.
  const SoundClip& Take(std::string_view name);

  /// Null when headless or without a device.
  Mixer* mixer() const { return mixer_.get(); }

  int TimesPlayed(std::string_view name) const;
  const std::map<std::string, Request, std::less<>>& requests() const { return requests_; }

 private:
  std::string clip_folder_;
  std::map<std::string, Request, std::less<>> requests_;
  std::unique_ptr<Mixer> mixer_;
};

Audio& audio();

}  // namespace tavrinel
