#pragma once

#include "board/play/ports.h"
#include "ui/play/flying_stars.h"
#include "ui/play/main_layer_manager.h"
#include "ui/play/readouts.h"
#include "ui/play/streak_bar.h"

namespace tavrinel {

/// Hands the board's news to the widgets.
class PlayHud : public PlayInterface {
 public:
  Ref<MainLayerManager> layer;
  Ref<ProgressChange> p_change;
  Ref<numChanged> n_change;
  Ref<target> levelTarget;
  Ref<starManager> starMoveScript;
  Ref<RewardProgress> streak;
  /// What takes the goal counter's place in timed levels and under the descending ceiling.
  Ref<Object> time_gauge, ceiling_goal;

  void Reset() override;
  void ShowGoal(int goal_count) override;
  void ChangeNumLabel(int goal_count) override { n_change->ChangeNumLabel(goal_count); }
  void ChangeProgressBar() override { p_change->ChangeProgressBar(); }
  void GiveStar() override { starMoveScript->GiveStar(); }
  void ShowStreak(int matches) override { streak->setValue(matches); }
  void WinCall() override;
  bool ResumesSoon() const override { return layer && layer->ResumesSoon(); }
};

}  // namespace tavrinel
