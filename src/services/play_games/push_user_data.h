#pragma once

#include "board/state/singleton.h"

namespace tavrinel {

/// Reports the stored progress to the play-games provider. While the player is signed out, every
/// report is dropped.
class PushUserData : public Singleton<PushUserData> {
 public:
  /// The highest level passed.
  void PushLevelMessage(int unused = 1);
  /// The stars of all levels.
  void PushStarMessage(int unused = 1);
  /// The three-star achievements that have been earned.
  void PushLevelStarMessage();
  /// Unlocks the three-star achievement of a level, if it has one.
  void PushLevelStar2(int level);
  /// Rainbow boosters shot.
  void ShootRainbow();
  /// Clean boosters shot.
  void ShootCleanBall();
  /// Swaps.
  void ClickExchangeButton();
  /// Shots.
  void ShootBubbles();
  /// Streaks of five matches.
  void RewardBubbles();
  /// The present level and the stars of all levels, as scores.
  void Leaderboards();
};

}  // namespace tavrinel
