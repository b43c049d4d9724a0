#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// Keeps the score and the goal, and says when a level is won or lost.
class Referee {
 public:
  explicit Referee(BubbleManager& board) : board_(board) {}

  /// The goal, and how far the player has come; seconds in a timed level.
  int Target_quantity = 0;
  int Target_current_number = 0;
  /// Continues that may still be bought.
  int buySteps = 3;

  void Reset();

  /// Adds to the score.
  void ChangeFraction(float Add_score);
  /// Adds to the goal count.
  void setTargetCurNum(int num);
  /// Lights or dims star 1, 2 or 3 of the score bar.
  void setStarImage(int tag, bool var);
  /// A shot has failed to match: the streak starts again.
  void BreakStreak();

  /// Checks the rules on every sixth call.
  void FixedStep();
  void WinOrLose();
  /// The level's winning condition holds.
  bool GoalMet() const;

  /// Offers a continue or, with none left, ends the level.
  void loseCallback();
  /// A continue has been bought.
  void resetbuyTimeData();
  void resetbuyBallData();
  /// No continue is bought: the final loss, unless the goal was met while the offer stood.
  void EndWithoutContinue();
  /// The final loss.
  void CancerPlayBuy();
  /// Shows the loss panel, after the interstitial if there is one.
  void LoseCall();

  /// Shows and hides the banner.
  void showAds();
  void DestroyAdsView();

 private:
  /// What can lose each game type; the ceiling has its own test.
  void winorlose_one();
  void winorlose_two() { LoseWhenOutOfShots(0.1f, 0.2f); }
  void winorlose_three() { LoseWhenOutOfShots(0.1f, 0.3f); }
  void winorlose_four() { LoseWhenOutOfShots(0.1f, 0.3f); }
  void winorlose_five();
  void winorlose_six();
  void winorlose_seven();

  bool WinIfGoalMet();
  void LoseWhenOutOfShots(float step, float grace);
  bool GraceIsOver(float step, float grace);
  bool OutOfShots() const;
  int StillMissing() const;

  BubbleManager& board_;
  float timewinUpdate = 0;
  /// The part of a second that the timed clock has run.
  float Target_current_time = 0;
  /// How long the player has been out of shots.
  float type_5_wait_time = 0;
};

}  // namespace tavrinel
