/*
 * Runs the sound service inside a real engine and checks how long its sources live, which switch
 * silences which kind, and how music and effects pause apart. Sources are children of the
 * service's object, and a Ref to one turns false when it is destroyed, so the tests can watch a
 * sound end. Stopping takes effect in a later frame, which is why short calls of Pass stand before
 * those checks.
 */
#include "board/state/audio_manager.h"

#include <gtest/gtest.h>

#include "board/state/commondata.h"
#include "board/state/reset.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/engine.h"

namespace tavrinel {
namespace {

class AudioManagerTest : public testing::Test {
 protected:
  // The sound switches are static and would carry over into the next test, so they are reset on
  // both sides.
  AudioManagerTest() { ResetGameState(); }
  ~AudioManagerTest() override { ResetGameState(); }

  void Pass(float seconds) {
    const double end = game_clock().now() + seconds;
    while (game_clock().now() < end) engine_.Frame();
  }

  // Must stay above the next member: the service lives in the engine's scene, so the engine has to
  // exist first and go last.
  Engine engine_{EngineOptions{}};
  AudioManager& sound_ = *AudioManager::Instance();
};

TEST_F(AudioManagerTest, AnEffectLastsAsLongAsItsClipEvenAcrossScenes) {
  sound_.PlaySound("win");
  const Ref<Object> holder = sound_.object().Child("Audio: win");
  ASSERT_TRUE(holder);
  const float length = holder->Get<AudioSource>()->clip().seconds;
  ASSERT_GT(length, 1);

  scene().RegisterScene("next", [](Object&) {});
  scene().Load("next");
  Pass(length - 0.05f);
  EXPECT_TRUE(holder);
  Pass(0.2f);
  EXPECT_FALSE(holder);
}

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnKindAndPlayObeysNeither) {
  Commondata::game_sound = 0;
  sound_.PlaySound("boom0");
  const Ref<AudioSource> music = sound_.PlayMusic("uibgclip");
  EXPECT_EQ(audio().TimesPlayed("boom0"), 0);
  EXPECT_TRUE(music);

  Commondata::game_music = 0;
  EXPECT_FALSE(sound_.PlayMusic("gamebgclip"));
  EXPECT_TRUE(sound_.Play("gamebg_end"));
  Commondata::game_sound = 1;
  sound_.PlaySound("boom0");
  Pass(0.01f);
  // The refused request for new music has still ended the old track.
  EXPECT_FALSE(music);
  EXPECT_EQ(audio().TimesPlayed("gamebgclip"), 0);
  EXPECT_EQ(audio().TimesPlayed("boom0"), 1);
}

TEST_F(AudioManagerTest, MusicLoopsUntilReplacedOrStoppedAndLeavesNothingBehind) {
  sound_.PlayMusic("title_music");
  const Ref<AudioSource> music = sound_.PlayMusic("uibgclip");
  Pass(music->clip().seconds + 1);
  EXPECT_TRUE(music);
  // The first tune was replaced, so a single source remains.
  EXPECT_EQ(sound_.object().children().size(), 1);

  sound_.stopMusic();
  // With no music left, a second stop, a pause and a resume must all do nothing.
  sound_.stopMusic();
  sound_.PauseMusic();
  sound_.UnpauseMusic();
  EXPECT_FALSE(sound_.activeMusic());
  Pass(0.01f);
  EXPECT_TRUE(sound_.object().children().empty());
}

TEST_F(AudioManagerTest, MusicAndEffectsPauseApartAndALoopOutlivesItsEmitter) {
  Object& emitter = scene().root().AddChild("emitter");
  const Ref<AudioSource> music = sound_.PlayMusic("uibgclip");
  const Ref<AudioSource> hum = sound_.PlayLoop("energy_tube", emitter, 1);
  // The last argument ties the sound to its emitter, so it ends with it, while PlayLoop's source
  // goes on.
  const Ref<AudioSource> attached = sound_.Play("windmill", emitter, 1, true);
  emitter.Destroy();
  Pass(2);
  ASSERT_TRUE(hum);
  EXPECT_FALSE(attached);

  sound_.PauseFX();
  EXPECT_TRUE(hum->paused() && !music->paused());
  sound_.PauseMusic();
  sound_.UnpauseFX();
  EXPECT_TRUE(!hum->paused() && music->paused());
  sound_.UnpauseMusic();
  EXPECT_FALSE(music->paused());

  sound_.Stop(hum);
  Pass(0.01f);
  EXPECT_TRUE(!hum && music);
}

TEST_F(AudioManagerTest, AnUnknownClipIsNotedAndPassesInSilence) {
  sound_.PlaySound("no such clip");
  Pass(0.2f);
  // The request is recorded even though it found no clip, so its path is empty.
  EXPECT_TRUE(audio().requests().at("no such clip").clip.path.empty());
  EXPECT_TRUE(sound_.object().children().empty());
}

}  // namespace
}  // namespace tavrinel
