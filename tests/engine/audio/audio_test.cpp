/*
 * Measures the built clips, the limiter and the real mixer by their samples. Clips are decoded
 * with sox, and the mixer plays to SDL's disk driver, whose file is read back and compared with
 * the decoded clips. A mixer test calls Open, starts its voices, waits with Record and then calls
 * Heard, which closes the device, so nothing can be played after it. The helpers above the tests
 * turn loudness, clicks and differences into single numbers.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <set>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"
#include "support/paths.h"

namespace tavrinel {
namespace {

namespace fs = std::filesystem;

/// Interleaved stereo at the mixer's rate.
using Samples = std::vector<float>;
using Stretch = std::span<const float>;

// Counts both channels, so offsets into interleaved samples stay on a left sample as long as they
// are even.
constexpr std::size_t kSecond = std::size_t{2} * Mixer::kRate;

std::string ClipFolder() { return (BinaryDir() / "assets/audio").string(); }
SoundClip Built(std::string_view name) { return FindSoundClip(ClipFolder(), name); }

Samples ReadAll(std::FILE* file) {
  Samples samples;
  std::array<float, 4096> block;
  // A block may come back partly filled, so count and not the block's size says how much to keep.
  // Zero ends the loop.
  while (const std::size_t count = std::fread(block.data(), sizeof(float), block.size(), file)) {
    samples.insert(samples.end(), block.data(), block.data() + count);
  }
  return samples;
}

Samples Decode(const SoundClip& clip) {
  // No output rate is given, so sox keeps the clip's own rate, and a clip made at another rate
  // than the mixer's would fail the comparison of lengths.
  std::FILE* pipe = popen(("sox '" + clip.path + "' -t f32 -c 2 -").c_str(), "r");
  Samples samples = ReadAll(pipe);
  pclose(pipe);
  return samples;
}

float Peak(Stretch samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Runs over the length of a, so b must be at least as long.
double Dot(Stretch a, Stretch b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }
// Mean power in decibels: a constant 1 gives 0, and half the amplitude gives about 6 less.
double Level(Stretch s) { return 10 * std::log10(Dot(s, s) / static_cast<double>(s.size())); }

/// The level of the loudest stretch of that many samples, a twentieth of a second unless told.
double LoudestLevel(Stretch samples, std::size_t window = kSecond / 20) {
  double loudest = -100;
  // The windows overlap by four fifths, so that a short burst is not split between two of them and
  // measured too low. Samples shorter than one window give -100.
  for (std::size_t at = 0; at + window <= samples.size(); at += window / 5) {
    loudest = std::max(loudest, Level(samples.subspan(at, window)));
  }
  return loudest;
}

/// The largest fourth difference in either channel: tiny for a tone or a fade, large at a click.
float Sharpness(Stretch samples) {
  float sharpest = 0;
  // Steps of two stay within one channel, and the eight samples before the first index are needed
  // for the oldest term. A smooth curve nearly cancels out, while a sudden step of height h
  // reaches 3h, since the running sums of 1, -4, 6, -4, 1 peak at 3.
  for (std::size_t i = 8; i < samples.size(); ++i) {
    const float difference =
        samples[i] - 4 * samples[i - 2] + 6 * samples[i - 4] - 4 * samples[i - 6] + samples[i - 8];
    sharpest = std::max(sharpest, std::abs(difference));
  }
  return sharpest;
}

float LargestDifference(Stretch a, Stretch b) {
  float largest = 0;
  // Like Dot, this follows the length of the first argument, so the shorter stretch goes first.
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

TEST(BuiltAudio, EveryClipIsItsOwnSoundAtAMatchedLevelAndJoinsUpCleanly) {
  std::set<double> fingerprints;
  int loops = 0;
  for (const fs::path& file : fs::directory_iterator(ClipFolder())) {
    SCOPED_TRACE(file.filename());
    const SoundClip clip = Built(file.stem().string());
    const Samples samples = Decode(clip);
    const Stretch all = samples;
    ASSERT_GT(all.size(), kSecond / 20);
    EXPECT_NEAR(clip.seconds, static_cast<double>(all.size()) / kSecond, 0.001);
    EXPECT_LT(Peak(all), 0.85f);
    // The energy serves as a fingerprint. Two clips with exactly the same sum are taken for the
    // same sound under two names.
    EXPECT_TRUE(fingerprints.insert(Dot(all, all)).second);
    if (clip.streamed) {
      ++loops;
      EXPECT_GE(clip.seconds, 30);
      EXPECT_NEAR(Level(all), -24, 1.5);
      // Compares the last sample of each channel with the first, since a loop plays them one after
      // the other.
      EXPECT_LT(LargestDifference(all.last(2), all.first(2)), 0.01f) << "a click at the seam";
      EXPECT_GT(Level(all.last(kSecond / 20)), -60) << "a gap before the seam";
      EXPECT_GT(Level(all.first(kSecond / 20)), -40) << "a gap after the seam";
    } else {
      EXPECT_NEAR(LoudestLevel(all), -17.5, 5.5);
      EXPECT_LT(std::max(Peak(all.first(2)), Peak(all.last(2))), 0.005f) << "a click at an end";
    }
  }
  EXPECT_EQ(loops, 6);
}

// The end music follows a level's tune, and must sound no louder or softer than it did.
TEST(BuiltAudio, TheEndMusicIsAShortPieceAsLoudAsTheLoops) {
  double loops = 0;
  int count = 0;
  for (const fs::path& file : fs::directory_iterator(ClipFolder())) {
    if (file.extension() != ".ogg") continue;
    // A window of a whole second measures the loudness of the tune and not that of a single note.
    loops += LoudestLevel(Decode(Built(file.stem().string())), kSecond);
    ++count;
  }
  ASSERT_GT(count, 0);
  const SoundClip end = Built("gamebg_end");
  ASSERT_FALSE(end.streamed);
  EXPECT_GT(end.seconds, 4);
  EXPECT_LT(end.seconds, 15);
  EXPECT_NEAR(LoudestLevel(Decode(end), kSecond), loops / count, 1.5);
}

TEST(Limiter, LeavesQuietSoundAloneAndTurnsLoudSoundDownWithoutBendingIt) {
  Samples in(3 * kSecond);
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Loud from half a second to one second, at sixteen times the amplitude of the rest.
    const bool loud = i >= kSecond / 2 && i < kSecond;
    in[i] = (loud ? 8.f : 0.5f) * static_cast<float>(std::sin(static_cast<double>(i) * 0.03));
  }
  Samples out = in;
  Limiter limiter;
  // Two blocks of unequal size, so the limiter has to carry its delay and its gain over from one
  // call to the next.
  limiter.Process(std::span(out).first(1000));
  limiter.Process(std::span(out).subspan(1000));

  const auto error = [&](std::size_t at, float gain) {
    Samples expected(&in[at], &in[at + kSecond / 4]);
    for (float& sample : expected) sample *= gain;
    // The output comes kDelay samples late, so it is read that much further on than the input.
    return LargestDifference(expected, Stretch(out).subspan(at + Limiter::kDelay));
  };
  EXPECT_LT(Peak(out), Limiter::kCeiling + 1e-4f);
  // Before the loud part the samples must come through unchanged, bit for bit. At 0.6 seconds the
  // gain has settled at ceiling / 8, one constant factor, so the wave keeps its shape. At 2.5
  // seconds, long after the loud part, the gain is back at 1.
  EXPECT_EQ(error(0, 1), 0);
  EXPECT_LT(error(kSecond * 6 / 10, Limiter::kCeiling / 8), 0.002f);
  EXPECT_LT(error(kSecond * 5 / 2, 1), 0.002f);
}

/// The real mixer, on a device that writes to a file.
class MixerTest : public testing::Test {
 protected:
  void TearDown() override {
    // The environment belongs to the whole process, so later tests would otherwise open the disk
    // device too.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
      unsetenv(name);
    }
  }

  /// A buffer lasts 23 ms; with a shorter wait the device runs faster than life.
  void Open(const char* ms_per_buffer) {
    // SDL reads these variables when the device is opened, so they must be set before Mixer::Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", tape_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", ms_per_buffer, 1);
    mixer_ = Mixer::Open();
    ASSERT_TRUE(mixer_);
  }

  void Record(float seconds) {
    const auto bytes = static_cast<std::uintmax_t>(seconds * kSecond * sizeof(float));
    // Time is measured by the growth of the file and not by a clock, so the length is right at
    // whatever speed the device runs.
    const std::uintmax_t end = fs::file_size(tape_) + bytes;
    while (fs::file_size(tape_) < end) SDL_Delay(1);
  }

  /// Closes the device and gives what it played, from the first sound on.
  Samples Heard() {
    // Closing the device comes first, so that the last buffers are in the file before it is read.
    mixer_.reset();
    std::FILE* file = std::fopen(tape_.c_str(), "rb");
    Samples samples = ReadAll(file);
    std::fclose(file);
    samples.erase(samples.begin(), std::ranges::find_if(samples, [](float s) { return s != 0; }));
    return samples;
  }

  TempDir folder_;
  // The folder is declared first and the mixer last, so the mixer closes its file before the
  // folder is removed.
  fs::path tape_ = folder_.path() / "tape";
  std::unique_ptr<Mixer> mixer_;
};

TEST_F(MixerTest, MusicComesRoundWithoutLosingOrGainingASample) {
  ASSERT_NO_FATAL_FAILURE(Open("1"));
  const SoundClip music = Built("gamebg_jishi");
  const Samples once = Decode(music);
  mixer_->Play(music, 1, true);
  // Long enough for the whole clip and more than the one second after the seam that is compared
  // below.
  Record(music.seconds + 1.5f);
  const Samples heard = Heard();
  EXPECT_LT(LargestDifference(once, heard), 0.001f);
  // The second round must begin exactly once.size() samples after the first. One sample lost or
  // gained at the seam would shift everything after it.
  EXPECT_LT(LargestDifference(Stretch(once).first(kSecond), Stretch(heard).subspan(once.size())),
            0.001f);
}

TEST_F(MixerTest, FortyPopsAtOnceNeitherClipNorCutTheMusic) {
  ASSERT_NO_FATAL_FAILURE(Open("2"));
  const SoundClip music = Built("gamebgclip");
  const Samples alone = Decode(music);
  // The device is held, so that all of them start in the same buffer.
  SDL_AudioDeviceID device = 1;
  while (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) ASSERT_LT(++device, 16);
  // While the device is locked its callback cannot run, so the music and all 45 effects are
  // waiting when it is released.
  SDL_LockAudioDevice(device);
  mixer_->Play(music, 1, true);
  for (int i = 0; i < 40; ++i) mixer_->Play(Built("boom" + std::to_string(i % 4)), 1, false);
  for (const char* name : {"boom_blast", "boom_clean", "boom_transverse", "lightSound", "win"}) {
    mixer_->Play(Built(name), 1, false);
  }
  SDL_UnlockAudioDevice(device);
  Record(1);
  const Samples heard = Heard();

  EXPECT_LT(Peak(heard), Limiter::kCeiling + 1e-4f);
  // The mix has to come close to the ceiling, or the check above would pass without any limiting.
  EXPECT_GT(Peak(heard), Limiter::kCeiling - 0.01f) << "the limiter was not put to work";
  for (std::size_t at = 0; at < kSecond * 3 / 4; at += kSecond / 4) {
    const Stretch part = Stretch(alone).subspan(at, kSecond / 4);
    // The gain at which the music is present in the mix: 1 when untouched, near 0 when cut off.
    // The effects hardly count, as they have little in common with the tune.
    const double share_of_music = Dot(part, Stretch(heard).subspan(at)) / Dot(part, part);
    EXPECT_GT(share_of_music, 0.5) << at;
  }
}

TEST_F(MixerTest, AVoiceThatGivesWayOrIsStoppedFadesWithoutAClick) {
  // A held tone, in which any break stands out.
  const fs::path tone = folder_.path() / "tone.wav";
  ASSERT_EQ(std::system(("sox -n -r 44100 -c 1 -b 16 '" + tone.string() +
                         "' synth 1 sine 440 vol 0.1 fade h 0.02 1 0.02")
                            .c_str()),
            0);
  const SoundClip clip = FindSoundClip(folder_.path().string(), "tone");
  ASSERT_NO_FATAL_FAILURE(Open("23"));
  // More copies than a clip may have at once, so that the oldest give way to the newest.
  Voice last{};
  for (int i = 0; i < 10; ++i) {
    last = mixer_->Play(clip, 1, false);
    // Ten starts 30 ms apart fit well within the one second of the tone, so the copies all overlap
    // unless the mixer ends some of them.
    SDL_Delay(30);
  }
  mixer_->StopSoftly(last);
  Record(1.5f);

  const Samples heard = Heard();
  ASSERT_GT(heard.size(), kSecond);
  // The tone itself measures about 0.0000015 here, while a jump of just 0.002 would already
  // measure 0.006.
  EXPECT_LT(Sharpness(heard), 0.005f);
}

TEST_F(MixerTest, PausedMusicGoesOnWhereItWasAndAnOldVoiceCannotStopANewOne) {
  ASSERT_NO_FATAL_FAILURE(Open("2"));
  // Volume 0 keeps this voice off the tape, so all that is heard belongs to the second one.
  const Voice old_voice = mixer_->Play(Built("uibgclip"), 0, true);
  mixer_->SetPaused(old_voice, true);
  const Voice voice = mixer_->Play(Built("title_music"), 1, true);
  // If the old handle reached the new voice, the title music would end here and the length checks
  // below would fail.
  mixer_->Stop(old_voice);
  Record(0.5f);
  mixer_->SetPaused(voice, true);
  Record(1);
  mixer_->SetPaused(voice, false);
  Record(1);
  mixer_->Stop(voice);
  Record(0.5f);

  Samples heard = Heard();
  ASSERT_GT(heard.size(), 2 * kSecond);
  EXPECT_EQ(Peak(Stretch(heard).last(kSecond / 4)), 0);
  const auto gap = std::ranges::search_n(heard, kSecond / 2, 0.f);
  // Cuts out the pause, from the start of the silence to the next sound, so that the two halves
  // join. They must then match the unbroken clip sample by sample.
  heard.erase(gap.begin(), std::find_if(gap.end(), heard.end(), [](float s) { return s != 0; }));
  const Samples unbroken = Decode(Built("title_music"));
  const auto end = std::ranges::search_n(heard, kSecond / 4, 0.f).begin();
  // The pause came after about half a second, so more than one second of sound means that the
  // comparison crosses the joint.
  EXPECT_GT(end - heard.begin(), kSecond);
  ASSERT_LT(end - heard.begin(), std::ssize(unbroken));
  EXPECT_LT(LargestDifference(Stretch(heard.begin(), end), unbroken), 0.001f);
}

TEST_F(MixerTest, MusicFadesAwayBeforeItsSuccessorBegins) {
  ASSERT_NO_FATAL_FAILURE(Open("2"));
  const Voice voice = mixer_->Play(Built("gamebgclip"), 1, true);
  Record(0.5f);
  mixer_->StopSoftly(voice);
  // Silent, so that the successor leaves no trace on the tape and the end of the old music can be
  // found.
  mixer_->Play(Built("title_music"), 0, true);
  // The fade moves with Advance and not with the device, so the mixer stands half way through it
  // for the whole second recorded next.
  mixer_->Advance(Mixer::kFadeSeconds / 2);
  Record(1);
  mixer_->Advance(Mixer::kFadeSeconds);
  Record(0.5f);

  const Samples heard = Heard();
  const Samples whole = Decode(Built("gamebgclip"));
  const auto end = static_cast<std::size_t>(std::ranges::search_n(heard, kSecond / 4, 0.f).begin() -
                                            heard.begin());
  ASSERT_GT(end, kSecond);
  ASSERT_LT(end, std::min(heard.size(), whole.size()));
  const Stretch last = Stretch(whole).subspan(end - kSecond / 2, kSecond / 2);
  // Half way through the fade the music has a quarter of its amplitude, which is 0.5 * 0.5 and not
  // 0.5.
  EXPECT_NEAR(Dot(last, Stretch(heard).subspan(end - kSecond / 2)) / Dot(last, last), 0.25, 0.02);
}

TEST_F(MixerTest, WithoutADeviceClipsAreStillKnown) {
  // SDL has no driver of this name, so opening the device fails. Clip lengths must still be known
  // without a mixer.
  setenv("SDL_AUDIODRIVER", "unplugged", 1);
  Audio silent(ClipFolder(), true);
  EXPECT_FALSE(silent.mixer());
  EXPECT_GT(silent.Take("boom0").seconds, 0);
}

}  // namespace
}  // namespace tavrinel
