#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// Shows the win panel's stars one by one, then perhaps an interstitial, and then its buttons.
class winStarEffect : public Component {
 public:
  Ref<Object> BottomButton;
  Ref<Object> star1, star2, star3;
  /// Seconds between two stars.
  float dealy = 0.55f;

  explicit winStarEffect(BubbleManager& board) : _manager(board) {}

 private:
  void Update() override;
  /// Takes the stars and buttons away, so that the next win starts without them.
  void OnDisable() override;

  Routine playEffect(int winStarNum);
  void DelayCall();
  void GameWinCall();

  BubbleManager& _manager;
};

}  // namespace tavrinel
