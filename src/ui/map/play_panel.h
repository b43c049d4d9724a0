#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/label.h"

namespace tavrinel {

class MainMenu;

/// The panel that offers the current level: its number, its stars and its goal.
class playStarEffect : public Component {
 public:
  Ref<Object> winStarLeft, winStarMiddle, winStarRight;
  /// The dimmer.
  Ref<Object> panelBg;
  /// Parent of the goal picture.
  Ref<Object> StartTarget;
  Ref<Label> stageNum;

  /// Shows the goal of a game type, in the emblem of `level`; an unknown type shows none.
  void setTargetType(int type, int level);
  /// Shows the number and the stored stars of the current level.
  void SetStarState();
  /// Shows or hides all three stars.
  void setVisbile(bool var);
  /// Shows the stars earned, from the left.
  void playEffect();
  void buttonplayclose();

 private:
  Ref<Object> TempType;
  int winStarNum = 0;
};

/// The heart that flies to the Play button, after which the level opens.
class tweenpath : public Component {
 public:
  /// The heart's way, in its parent's units.
  std::vector<Vec2> myTween;
  /// The heart on the button, shown when the flight ends.
  Ref<Object> buttonheartobj;
  Ref<MainMenu> mainMenu;
  /// Swallows all presses from the take-off on.
  Ref<Object> shield;
  /// Called in place of the flight when the level's files cannot be played.
  std::function<void()> on_unplayable;

  /// The Play button.
  void startMove();
  void completeHeart();
  void showNext();
};

}  // namespace tavrinel
