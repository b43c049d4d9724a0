#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace tavrinel {

class Animator;
class BubbleManager;

/// The character beside the slingshot: tells its animator what is happening, and gives it a voice.
class Sprite_Animation : public Component {
 public:
  /// The voice that greets a streak's reward shot.
  static constexpr std::string_view clip_5hit = "clip_5hit";

  /// The animator on its object, which the scene fills with states.
  Animator& roleControl;

  explicit Sprite_Animation(BubbleManager& board);

  // Called by the board.

  /// An attempt starts; its first shooter is loaded four seconds later.
  void Shoot_begin();
  /// A shot leaves in that direction.
  void Shoot_left() { Throw(1); }
  void Shoot_middle() { Throw(2); }
  void Shoot_right() { Throw(3); }
  /// A streak's reward shot has been loaded.
  void Shoot_fivebattle();
  /// A streak has broken one match short of its reward.
  void Shoot_Sad();
  /// The game has been paused.
  void Shoot_Sleep();
  void Shoot_win();
  /// The final loss.
  void Shoot_faild();

  // Called by the clips.

  /// The end of a throw.
  void StartFire();
  void Shoot_Begin_End();
  void Shoot_Win_End() { Finish("GameWin"); }
  void Shoot_Faild_End() { Finish("GameLose"); }
  void Shoot_fivebattle_End() { Finish("FiveShoot"); }
  void Shoot_Sad_End() { Finish("Sad"); }
  void Shoot_Sleep_End() { Finish("Sleep"); }
  /// Chooses the next idle: 1 to 3 never twice running, and the plain 4 for five turns on end.
  void RangeIdle();

 private:
  static constexpr int kNoIdle = -1;

  void LoadShoot();
  void Throw(int direction);
  void Finish(std::string_view parameter);
  void ShowGlow(bool shown);
  /// Plays a clip half a second from now.
  static Routine PlaySound(std::string_view clip);

  BubbleManager& bullemanage;
  int IdleState = kNoIdle;
  /// Turns spent in the plain idle.
  int currentTime = 0;
  Timer first_load_;
};

}  // namespace tavrinel
