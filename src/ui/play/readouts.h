#pragma once

#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace tavrinel {

/// The score bar.
class ProgressChange : public Component {
 public:
  explicit ProgressChange(ProgressBar& bar) : pao_slider(bar) {}

  /// Shows the score's share of full marks.
  void ChangeProgressBar();

 private:
  void Start() override;

  Ref<ProgressBar> pao_slider;
};

/// The goal counter: how many are done, a stroke, and how many are wanted.
class numChanged : public Component {
 public:
  Ref<Label> CurrentNumber, TargetNumber, dot;

  /// Shows the counter, in the game types that have one.
  void waitToShow(int TargetCurNum);
  void ChangeNumLabel(int TargetCurNum);

 private:
  void setImageVisible(bool var);
};

/// The goal icon.
class target : public Component {
 public:
  /// Of the rescue, the top row, the turning monster, the bears, lions and dragons, and the core.
  Ref<Object> saveTarget, topTarget, xhuanzhuanTarget, diaoluoTarget, diaoluoTiger, diaoluoDragon,
      energy;

  /// Shows the icon of the loaded game type, if it has one.
  void changgeAcivae();
};

/// Writes the level's number each time its object is shown.
class ShowLevel : public Component {
 public:
  explicit ShowLevel(Label& label) : stageNum(label) {}

 private:
  void OnEnable() override;

  Ref<Label> stageNum;
};

/// Makes a call each time its object is shown.
class WhenShown : public Component {
 public:
  explicit WhenShown(std::function<void()> call) : call_(std::move(call)) {}

 private:
  void OnEnable() override { call_(); }

  std::function<void()> call_;
};

}  // namespace tavrinel
