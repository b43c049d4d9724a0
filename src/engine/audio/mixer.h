#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/limiter.h"
#include "engine/audio/sound_clip.h"

struct Mix_Chunk;

namespace tavrinel {

/// One playing of a clip. It may be kept for ever: once the sound is over it stands for nothing.
enum class Voice : std::uint32_t { kNone };

/// The sound device: one streamed clip and many short ones at a time, through a limiter.
class Mixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr float kFadeSeconds = 0.3f;

  /// Null, with a line in the log, when there is no device.
  static std::unique_ptr<Mixer> Open();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Has another thread load the short clips of a folder, so that their first playing does not
  /// stall.
  void LoadAhead(const std::string& folder);

  /// Starts a clip. A streamed one replaces the stream; a short one is left out when it has only
  /// just been started, and its oldest voice gives way when it has too many.
  Voice Play(const SoundClip& clip, float volume, bool loop);
  void SetPaused(Voice voice, bool paused);
  void Stop(Voice voice);

  /// The same two, but a stream takes `kFadeSeconds` over it, and its successor waits for that; a
  /// short clip that is stopped fades out in a moment, so as not to click.
  void SetPausedSoftly(Voice voice, bool paused);
  void StopSoftly(Voice voice);
  /// Moves the fades on.
  void Advance(float seconds);

 private:
  static constexpr int kPlaysOn = -1;
  struct Channel {
    Voice voice = Voice::kNone;
    const Mix_Chunk* samples = nullptr;
    std::uint64_t started_ms = 0;
    /// Counted down by the device's thread once the voice lets go; silent at 0.
    std::atomic<int> frames_to_silence = kPlaysOn;
  };
  struct Stream;
  /// Loaded by the first thread that asks; null if that fails.
  using Samples = std::shared_future<std::shared_ptr<Mix_Chunk>>;

  Mixer();

  Voice PlayStreamed(const std::string& path, int volume, int repeats);
  Voice PlayLoaded(const std::string& path, int volume, int repeats);
  const Samples& SamplesOf(const std::string& path);
  /// Silences the stream that is on its way out, and starts the one that waits.
  void ChangeOver();
  /// The channel on which to start these samples, or -1 to leave them out.
  int ChooseChannel(const Mix_Chunk* samples);
  /// Fades a channel out, which then stands for an idle one.
  void LetGo(int channel);
  /// The channel that a voice is on, or -1.
  int ChannelOf(Voice voice) const;

  std::uint32_t voices_made_ = 0;
  std::array<Channel, 32> channels_;
  std::map<std::string, Samples> samples_;
  std::jthread loader_;
  std::unique_ptr<Stream> stream_;
  std::unique_ptr<Stream> leaving_;
  Limiter limiter_;  // belongs to the device's thread
};

}  // namespace tavrinel
