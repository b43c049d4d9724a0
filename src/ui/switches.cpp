/*
 * Keeps the two audio settings both in Commondata and in the preferences: flips write both, and
 * loading copies the stored values back.
 */
#include "ui/switches.h"

#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/stored_keys.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

void Flip(int& setting, const char* key) {
  // Anything other than 1 turns into 1.
  setting = setting == 1 ? 0 : 1;
  prefs().SetInt(key, setting);
}

}  // namespace

void PlayClick() { AudioManager::Instance()->PlaySound("btn_click"); }

void PlayDialogSound() { AudioManager::Instance()->PlaySound("dialog_show"); }

void LoadAudioSwitches() {
  // With nothing stored, both switches start on.
  Commondata::game_music = prefs().GetInt(keys::kMusic, 1);
  Commondata::game_sound = prefs().GetInt(keys::kSound, 1);
}

void FlipMusicSwitch() { Flip(Commondata::game_music, keys::kMusic); }

void FlipSoundSwitch() { Flip(Commondata::game_sound, keys::kSound); }

}  // namespace tavrinel
