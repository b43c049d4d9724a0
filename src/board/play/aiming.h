#pragma once

#include "board/play/aim_line.h"

namespace tavrinel {

/// A touch on the logical screen.
using Finger = Vec2;

/// Turns the touch into an angle, and shows it with the aim line.
class Aiming {
 public:
  explicit Aiming(BubbleManager& board) : line(board), board_(board) {}

  AimLine line;
  /// In degrees: 0 is to the right and 90 straight up.
  float _shootingAngle = 90;
  /// A shooter is loaded and not yet fired.
  bool isLineTouch = false;
  /// The angle comes from the pull that is going on.
  bool aimed = false;

  /// The launcher's point on the logical screen.
  Vec2 shoot_point_move() const;

  /// Each frame while the game takes touches.
  void UpdateTouch();
  /// Has the shooter and the line ride in the pocket.
  void SetShootLinePoint();
  /// Hides the line, if it is showing.
  void DropLine();

 private:
  void HandleTouchBegan(const Finger& f);
  void HandleTouchMoved(const Finger& f);
  void HandleTouchEnded();

  BubbleManager& board_;
  Vec2 Begin_point{0, 0};
  bool isCancleTouch = false;
};

}  // namespace tavrinel
