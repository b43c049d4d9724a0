#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace tavrinel {

/// One row of the task panel.
class TaskItem : public Component {
 public:
  /// The kinds of task are numbered from 1 to this.
  static constexpr int kKinds = 9;
  /// The coins of every stage of every task.
  static constexpr std::array GoldNumber{20, 10,  20,  40,  60,  30, 60,  90, 120, 30, 60,
                                         90, 120, 160, 160, 160, 40, 120, 40, 160, 160};

  Ref<Label> currentLabel, maxLabel, CoinLabel, description;
  /// Its text is the row's kind.
  Ref<Label> labelEdit;
  Ref<ProgressBar> progress;
  /// The claim button, and the mark of a finished task.
  Ref<Object> getReward;
  Ref<Object> finishedMark;

  /// Refreshes the row.
  void selectTask();
  /// Pays the present stage of a kind of task and moves it on. The button, shown only when the
  /// stage is reached, is the guard.
  void onButtonClick(const std::string& kind);
};

/// Refreshes the rows each time the task panel opens.
class TaskItemControl : public Component {
 public:
  std::vector<Ref<TaskItem>> ItemControl;

 private:
  void OnEnable() override;
};

/// The badge on the task button: how many tasks can be claimed.
class TaskNumber : public Component {
 public:
  Ref<Label> LabelEdit;

  /// Counts again.
  void SetTaskNumber();

 private:
  void OnEnable() override { SetTaskNumber(); }
};

}  // namespace tavrinel
