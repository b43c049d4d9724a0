#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// The panel that offers the next of the daily rewards of a cycle (`GameDataManager::kRewardDays`),
/// on the first visit of the map each day.
class PanelDailyReward : public Component {
 public:
  /// A day's cell is named by the sum of this and the day.
  static constexpr int kCellBase = 110;

  static constexpr int CoinsOf(int day) { return 10 * day; }

  /// The collect button.
  Ref<Object> rewardBtn;
  /// Parent of the cells.
  Ref<Object> rewardSprite;
  /// Glitters on today's cell.
  Ref<Object> particleDailyReward;

  /// Hides the panel if it has shown today already, and else notes that it has now.
  void hide();
  /// Pays today's coins and moves the cycle on.
  void Reward();
  void CLoseLayer();

 private:
  void Start() override;

  Ref<Object> today_;
};

/// One day's cell: collected, today's, or still to come.
class RewardPanel : public Component {
 public:
  /// The backgrounds of a day that has come and of one that has not.
  Ref<Object> back1, back2;
  /// The mark of a collected day.
  Ref<Object> Sprite1;

 private:
  void Start() override;
};

}  // namespace tavrinel
