#pragma once

namespace tavrinel {

/// The click of every button.
void PlayClick();
/// The sound of a panel opening.
void PlayDialogSound();

/// Reads the stored music and sound switches into `Commondata`.
void LoadAudioSwitches();
/// Flip a switch and store it.
void FlipMusicSwitch();
void FlipSoundSwitch();

}  // namespace tavrinel
