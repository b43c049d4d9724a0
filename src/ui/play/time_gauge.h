#pragma once

#include <vector>

#include "engine/motion/animation.h"
#include "engine/widgets/label.h"

namespace tavrinel {

/// How many of the gauge's eight segments are lit with `seconds` of `allowed` left.
int LitSegments(int seconds, int allowed);

/// The gauge of a timed level: it counts up to the time allowed, then shows the seconds left.
class TimeShowControl : public Component {
 public:
  Ref<Label> text_num;
  /// The segments.
  std::vector<Ref<Object>> image_list;
  /// The gauge's ticking.
  Ref<Animation> aniSet;

 private:
  void FixedUpdate() override;
  void Restart();
  void CountUp();
  void Show();
  /// Lights that many segments.
  void changeBanVisible(int change_num);
  void PlayAni() { aniSet->Play("default"); }

  /// The segments lit and the number shown; negative until first shown.
  int last_ban_num = -1;
  int last_num = -1;
  int current_num = 0;
  float time = 0;
  /// It is counting up, or down.
  bool time_start = false;
  bool time_is = false;
};

}  // namespace tavrinel
