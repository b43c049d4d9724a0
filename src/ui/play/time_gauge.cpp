/*
 * Advances a gauge on the fixed step. Raising Commondata::time_model_show restarts it: the number
 * first climbs from 0 to the time allowed, then follows that time less current_game_time down to
 * 0. Label and segments are touched only when their own value changes.
 */
#include "ui/play/time_gauge.h"

#include "board/state/commondata.h"
#include "engine/core/clock.h"
#include "engine/motion/tween.h"

namespace tavrinel {
namespace {

constexpr int kSegments = 8;
constexpr int kLastSeconds = 10;

}  // namespace

int LitSegments(int seconds, int allowed) {
  if (seconds <= 0) return 0;
  // With 60 allowed a step is 7, so 49 left lights 7 segments and 50 lights 8; below 8 allowed the
  // step is 0 and all stay lit until time runs out.
  const int step = allowed / kSegments;
  return step > 0 ? std::min((seconds + step - 1) / step, kSegments) : kSegments;
}

void TimeShowControl::FixedUpdate() {
  if (std::exchange(Commondata::time_model_show, false)) Restart();
  if (time_start) CountUp();
  if (time_is) {
    current_num = std::max(Commondata::current_target_quliity - Commondata::current_game_time, 0);
    if (current_num == 0) aniSet->Stop();
  }
  if (current_num != last_num) Show();
}

void TimeShowControl::Restart() {
  current_num = 0;
  time_start = true;
  time_is = false;
  last_num = last_ban_num = -1;
  StopAllRoutines();
}

void TimeShowControl::CountUp() {
  time += kFixedStep;
  if (time >= 2 * kFixedStep) {
    time = 0;
    ++current_num;
  }
  if (current_num < Commondata::current_target_quliity) return;
  time_start = false;
  time_is = true;
  Invoke(1, [this] { PlayAni(); });
}

void TimeShowControl::Show() {
  last_num = current_num;
  text_num->SetNumber(current_num);
  // The warning colour needs time_is, since the climb also passes through the low numbers.
  text_num->style.color = Color::Hex(time_is && current_num <= kLastSeconds ? 0xe02040 : 0x7a4018);
  const int current_ban_num = LitSegments(current_num, Commondata::current_target_quliity);
  if (std::exchange(last_ban_num, current_ban_num) != current_ban_num) {
    changeBanVisible(current_ban_num);
  }
}

void TimeShowControl::changeBanVisible(int change_num) {
  for (int i = 0; Object * segment : image_list) {
    KillTweens(*segment);
    ScaleTo(*segment, i++ < change_num ? 1.0f : 0.0f, 0.4f).SetEase(Ease::kInOutSine);
  }
}

}  // namespace tavrinel
