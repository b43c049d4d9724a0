#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// A star that flies from the board to its slot in the score bar, and lights it.
class StarFlight : public Component {
 public:
  /// The course, from the start; the slot takes the place of the last point.
  std::vector<Vec2> myTween;

  StarFlight(BubbleManager& board, int star) : BubleManager(board), star_(star) {}

  void InitMove(Vec2 endpos);
  /// Calls the star back unseen.
  void Abort();

 protected:
  void Fly();

 private:
  void scaleComplete();
  void complete();

  BubbleManager& BubleManager;
  int star_;
};

class starmoveLeft : public StarFlight {
 public:
  explicit starmoveLeft(BubbleManager& board) : StarFlight(board, 1) {}
  void tweenMoveToLeft() { Fly(); }
};

class starmoveMiddle : public StarFlight {
 public:
  explicit starmoveMiddle(BubbleManager& board) : StarFlight(board, 2) {}
  void tweenMoveToMiddle() { Fly(); }
};

class starmoveRight : public StarFlight {
 public:
  explicit starmoveRight(BubbleManager& board) : StarFlight(board, 3) {}
  void tweenMoveToRight() { Fly(); }
};

/// Sends off a star as the score passes a third, two thirds and all of full marks.
class starManager : public Component {
 public:
  /// The slots in the score bar, and the stars that fly there.
  Ref<Object> LeftPos, MiddlePos, RightPos;
  Ref<StarFlight> starLeftMove, starMiddleMove, starRightMove;

  /// No star is given or in flight.
  void Reset();
  /// Sends off the highest star that is earned and not yet given.
  void GiveStar();

 private:
  /// The star has been given in this attempt.
  bool leftobj = false, middleobj = false, rightobj = false;
};

}  // namespace tavrinel
