#pragma once

#include "board/grid/bubble.h"

namespace tavrinel {

/// The bubble in the launcher and the one that waits, and the boosters that can take their place.
class ShooterQueue {
 public:
  explicit ShooterQueue(BubbleManager& board) : board_(board) {}

  /// The bubble in the launcher, also while it flies and while its landing is judged.
  Ref<Bubble> _shooter;
  Ref<Bubble> _next;
  /// A rewarded video's booster comes with the next shooter.
  bool AdsReward = false;
  /// A reward shot flies in when the board has settled.
  bool reward_is_special_ball = false;

  /// Removes both bubbles.
  void Clear();
  /// Loads the next shooter and lets the player fire again.
  void LoadShooterBubble();
  /// Picks a colour that is near the bottom of the board; `None` when there is none.
  BubbleType GetBubbleTypes();
  Vec2 GetNextPosition() const;
  void ShowShotsLeft();

  /// Swaps the shooter and the waiting bubble.
  void ExchangeBull();
  /// Puts booster `tag` on the launcher, or takes a booster off it.
  void ExchangeShootBull(int tag);
  /// Puts booster `tag` on the launcher.
  void ExchangeColorBull(int tag);
  /// Changes the stock of clean or rainbow boosters by `num` and the coins by `price`.
  void ChangeCleanBallNum(int num, int price);
  void ChangeClourBallNum(int num, int price);
  void ShowBoosterStocks();

  /// Has a reward shot fly in at the next settling of the board.
  void RewardSpecialBall() { reward_is_special_ball = true; }
  Routine playSpcialBallAnimation(float dt);

 private:
  /// Loading without and with a stock of shots.
  void LoadShoottype_one();
  void LoadShoottype_two();
  void LoadFromWaiting();
  void LoadReward(BubbleType type);
  void CarryIntoLauncher(Bubble& bubble);
  void ReplaceWaiting(bool with_another);
  BubbleType TakeShooterOff();
  void PutOnLauncher(BubbleType type);
  static void changeBullEffect(Bubble& shooterbull, BubbleType glow_of);

  void StartGiftIfDue();
  Routine RewardAdsGiveBubble(Ref<Object> obj);
  void OnAdsRewardComplete(int i, Object& obj);
  void RewardBallComplete(Object& reward_ball);

  BubbleManager& board_;
  /// The type that a booster has taken the place of.
  BubbleType bubble_tag = None;
};

/// The "+3" or "-3" that flies from a shot counter to the shots label.
class EditPopNumber : public Component {
 public:
  /// Shows the change and sets off.
  void Show(BubbleManager& bullmanager, int change);
};

}  // namespace tavrinel
