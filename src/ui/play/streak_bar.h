#pragma once

#include <array>
#include <string_view>

#include "engine/motion/animation.h"
#include "engine/widgets/progress_bar.h"

namespace tavrinel {

/// The streak bar: it slides in at the second match in a row, fills towards the reward shot at the
/// fifth, and drains when the streak ends.
class RewardProgress : public Component {
 public:
  /// Slides the bar in ("rewardProgress") and out ("rewardProgressOut").
  Ref<Animation> ani;
  Ref<ProgressBar> pro;
  /// Pops the streak's number.
  Ref<Animation> spriteImage;
  Ref<Object> smallParticle, bigParticle;
  /// 0 to 3: the filling and the track of timed levels, then of the others; 4 to 6: the numbers 3
  /// to 5; 7 to 9: the same for timed levels; 10: the reward of timed levels.
  std::array<std::string_view, 11> spriteSet;
  Ref<Sprite> foreSprite, backSprite, streakNumber, streakSprite;
  /// Makes the bar throb while enabled.
  Ref<Component> progressTween;

  /// Shows a count of matches in a row.
  void setValue(int number);
  /// Starts to drain the bar.
  void decreaseReaward();
  /// Empties the bar and sends it away.
  void Reset();

  bool slid_in() const { return !moveOut; }

 private:
  void Update() override;
  void ShowCount(int number);
  /// Takes away the number, the sparks and the throb.
  void Calm();
  void moveToOut();
  /// Dresses the bar for the game type.
  void checkStreakImage();

  bool moveOut = true;
  bool decrease = false;
};

}  // namespace tavrinel
