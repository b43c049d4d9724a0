#include "ui/switches.h"

#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/g.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

void Flip(int& setting, const char* key) {
  setting = setting == 1 ? 0 : 1;
  prefs().SetInt(key, setting);
}

}  // namespace

void PlayClick() { AudioManager::Instance()->PlaySound("btn_click"); }

void PlayDialogSound() { AudioManager::Instance()->PlaySound("dialog_show"); }

void LoadAudioSwitches() {
  Commondata::game_music = prefs().GetInt(G::music_name, 1);
  Commondata::game_sound = prefs().GetInt(G::sound_name, 1);
}

void FlipMusicSwitch() { Flip(Commondata::game_music, G::music_name); }

void FlipSoundSwitch() { Flip(Commondata::game_sound, G::sound_name); }

}  // namespace tavrinel
