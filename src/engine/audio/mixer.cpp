/*
 * Plays sound through SDL_mixer: short clips on channels, from samples held in memory, and one
 * streamed clip at a time as the library's music. A Voice is the number of one playing, by which
 * later calls find its stream or channel; a number that is found nowhere is ignored. Soft calls on
 * a stream mostly just mark it, and Advance must be called regularly to move its fade and to start
 * a stream that waits. Short clips fade on the device's thread instead, by a count kept in their
 * channel.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tavrinel {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kVoicesPerClip = 6;
/// Copies of a clip that start closer than this are heard as one, only louder.
constexpr std::uint64_t kRetriggerMs = 25;
/// A voice cut off between two samples clicks; one that lets go fades over ten milliseconds.
constexpr int kLetGoFrames = Mixer::kRate / 100;

void Limit(void* limiter, Uint8* bytes, int size) {
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

/// Runs on a channel's samples before they are mixed: a straight fade to silence, sample by sample,
/// since the library's own fades move only once a buffer.
void FadeToSilence(int /*channel*/, void* stream, int bytes, void* frames_to_silence) {
  auto& left = *static_cast<std::atomic<int>*>(frames_to_silence);
  int frames = left.load();
  if (frames < 0) return;
  const std::span samples(static_cast<float*>(stream), bytes / sizeof(float));
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    frames = std::max(frames - 1, 0);
    // With 441 frames to go, the first gets 440 / 441 and the last gets 0, as does the rest of the
    // buffer.
    const float gain = static_cast<float>(frames) / kLetGoFrames;
    samples[i] *= gain;
    samples[i + 1] *= gain;
  }
  left = frames;
}

std::shared_ptr<Mix_Chunk> LoadSamples(const std::string& path) {
  Mix_Chunk* samples = Mix_LoadWAV(path.c_str());
  if (!samples) LogWarning("Cannot play {}: {}", path, Mix_GetError());
  return {samples, Mix_FreeChunk};
}

}  // namespace

struct Mixer::Stream {
  Voice voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
  int volume;
  int repeats;
  float gain = 1;
  bool quietening = false;
};

std::unique_ptr<Mixer> Mixer::Open() {
  // Mixed in floating point, so that sums reach the limiter unclipped, and at the clips' own rate,
  // so that loading one is little more than a copy.
  const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (has_driver && Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    return std::unique_ptr<Mixer>(new Mixer);
  }
  LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
  if (has_driver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Mixer::Mixer() {
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  Mix_SetPostMix(Limit, &limiter_);
}

Mixer::~Mixer() {
  // The callback goes first, because it uses the limiter. The loader is joined before the samples
  // are dropped, and chunks and music are freed while the library is still open.
  Mix_SetPostMix(nullptr, nullptr);
  stream_.reset();
  loader_ = {};
  samples_.clear();
  leaving_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::LoadAhead(const std::string& folder) {
  std::vector<Samples> clips;
  std::error_code none_there;
  for (const auto& entry : std::filesystem::directory_iterator(folder, none_there)) {
    if (entry.path().extension() == ".wav") clips.push_back(SamplesOf(entry.path()));
  }
  // The thread works on its own copies of the futures, since Play may add to the map meanwhile.
  loader_ = std::jthread([clips = std::move(clips)](const std::stop_token& stop) {
    for (const Samples& clip : clips) {
      if (!stop.stop_requested()) clip.wait();
    }
  });
}

Voice Mixer::Play(const SoundClip& clip, float volume, bool loop) {
  if (clip.path.empty()) return Voice::kNone;
  const int level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  const int repeats = loop ? -1 : 0;
  return clip.streamed ? PlayStreamed(clip.path, level, repeats)
                       : PlayLoaded(clip.path, level, repeats);
}

void Mixer::SetPaused(Voice voice, bool paused) {
  // The library knows a single music, so a change under way is finished at once; otherwise the
  // pause would reach the stream that leaves.
  if (leaving_) ChangeOver();
  if (stream_ && stream_->voice == voice) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void Mixer::Stop(Voice voice) {
  if (stream_ && stream_->voice == voice) {
    stream_.reset();
  } else if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
  }
}

void Mixer::SetPausedSoftly(Voice voice, bool paused) {
  if (!stream_ || stream_->voice != voice) return SetPaused(voice, paused);
  stream_->quietening = paused;
  if (!paused && !leaving_) Mix_ResumeMusic();
}

void Mixer::StopSoftly(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) return LetGo(channel);
  // A stream that waits behind another or is paused makes no sound, so it is dropped without a
  // fade.
  if (!stream_ || stream_->voice != voice || leaving_ || Mix_PausedMusic()) return Stop(voice);
  leaving_ = std::move(stream_);
  leaving_->quietening = true;
}

void Mixer::Advance(float seconds) {
  Stream* heard = leaving_ ? leaving_.get() : stream_.get();
  if (!heard) return;
  const float step = (heard->quietening ? -seconds : seconds) / kFadeSeconds;
  const float gain = std::clamp(heard->gain + step, 0.f, 1.f);
  if (std::exchange(heard->gain, gain) != gain) {
    // The volume follows the square of the gain: after 0.15 of the 0.3 seconds the gain is 0.5,
    // and a volume of 100 becomes 25.
    Mix_VolumeMusic(static_cast<int>(static_cast<float>(heard->volume) * gain * gain));
  }
  if (gain == 0) leaving_ ? ChangeOver() : Mix_PauseMusic();
}

void Mixer::ChangeOver() {
  leaving_.reset();
  if (!stream_) return;
  // A fade may have left the music volume near 0, and the library keeps it from one piece to the
  // next.
  Mix_VolumeMusic(stream_->volume);
  Mix_PlayMusic(stream_->music.get(), stream_->repeats);
}

Voice Mixer::PlayStreamed(const std::string& path, int volume, int repeats) {
  stream_.reset();
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (!music) {
    LogWarning("Cannot play {}: {}", path, Mix_GetError());
    return Voice::kNone;
  }
  stream_ = std::make_unique<Stream>(
      Stream{Voice{++voices_made_}, {music, Mix_FreeMusic}, volume, repeats});
  if (!leaving_) ChangeOver();
  return stream_->voice;
}

Voice Mixer::PlayLoaded(const std::string& path, int volume, int repeats) {
  // The first get waits for the samples, or loads them here when the loader has not reached them;
  // the map keeps them alive while they play.
  Mix_Chunk* samples = SamplesOf(path).get().get();
  const int channel = samples ? ChooseChannel(samples) : -1;
  if (channel < 0) return Voice::kNone;
  // What is left of a voice that let go is silent; it goes, and so does a fade that outlived it.
  Mix_HaltChannel(channel);
  Mix_UnregisterAllEffects(channel);
  Mix_Volume(channel, volume);
  Mix_PlayChannel(channel, samples, repeats);
  Channel& chosen = channels_[channel];
  chosen.voice = Voice{++voices_made_};
  chosen.samples = samples;
  chosen.started_ms = SDL_GetTicks64();
  chosen.frames_to_silence = kPlaysOn;
  return chosen.voice;
}

const Mixer::Samples& Mixer::SamplesOf(const std::string& path) {
  Samples& samples = samples_[path];
  // A deferred load runs in whichever thread first waits for it, and others wait for that one. A
  // failure is kept as well, so the file is not tried again.
  if (!samples.valid()) samples = std::async(std::launch::deferred, LoadSamples, path);
  return samples;
}

int Mixer::ChooseChannel(const Mix_Chunk* samples) {
  int idle = -1;
  int oldest = -1;
  int copies = 0;
  for (int i = 0; i < std::ssize(channels_); ++i) {
    const Channel& channel = channels_[i];
    if (!Mix_Playing(i) || channel.frames_to_silence == 0) {
      idle = i;
    } else if (channel.samples == samples) {
      // A clip started at 1000 ms and asked for again at 1020 is left out. A copy that is fading
      // counts here too, as it is skipped only afterwards.
      if (SDL_GetTicks64() - channel.started_ms < kRetriggerMs) return -1;
      if (channel.frames_to_silence != kPlaysOn) continue;
      // Voice numbers grow, so the lowest is the oldest; the test for the first copy keeps -1 from
      // being used as an index.
      if (copies++ == 0 || channel.voice < channels_[oldest].voice) oldest = i;
    }
  }
  // With every channel busy there is no time to fade: the oldest copy is cut short.
  if (idle < 0) return oldest;
  // A seventh copy makes the oldest fade on its own channel while the new one starts on the idle
  // one.
  if (copies >= kVoicesPerClip) LetGo(oldest);
  return idle;
}

void Mixer::LetGo(int channel) {
  if (!Mix_Playing(channel) || channels_[channel].frames_to_silence != kPlaysOn) return;
  // A paused voice is silent already, and would hold its channel for ever.
  if (Mix_Paused(channel)) {
    Mix_HaltChannel(channel);
    return;
  }
  // Set before the effect is registered, as the effect takes kPlaysOn to mean no fade.
  channels_[channel].frames_to_silence = kLetGoFrames;
  Mix_RegisterEffect(channel, FadeToSilence, nullptr, &channels_[channel].frames_to_silence);
}

int Mixer::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channels_, voice, &Channel::voice);
  // Unused channels carry kNone, so a search for it would find one of them.
  if (voice == Voice::kNone || found == channels_.end()) return -1;
  return static_cast<int>(found - channels_.begin());
}

}  // namespace tavrinel
