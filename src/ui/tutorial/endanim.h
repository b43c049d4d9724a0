#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// On the goal panel: when that closes, hands over to the level's tutorial or to the player.
class endanim : public Component {
 public:
  /// The tutorial's host, hidden until a tutorial shows.
  Ref<Object> panel_guide;

  explicit endanim(BubbleManager& board) : manager(board) {}

  /// The goal panel has left the screen.
  void closeAnimation();
  /// The sound of the goal panel's arrival.
  static void playDialogShow();

 private:
  BubbleManager& manager;
};

}  // namespace tavrinel
