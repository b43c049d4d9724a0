#pragma once

#include <array>

#include "board/grid/bubble.h"

namespace tavrinel {

class Sprite;

/// The dotted line that shows where the shot will go.
class AimLine {
 public:
  explicit AimLine(BubbleManager& board) : board_(board) {}

  bool IsShootLineShow = false;

  /// Makes the dots and sets them marching.
  void initLineArray();
  void ShowShootLine(BubbleType shooter);
  /// Gives the dots the shooter's colour.
  void setShootLineType(BubbleType shooter);
  /// Follows the sight path from the launcher until something would stop the shot.
  void Trace(float angle);
  /// Shows the dots that lie on the sight path, and their bounce off a wall.
  void ResetLineArrayPoint(float angle);
  void ClearLingArrayPoint();

 private:
  static constexpr int linepoint_numner = 20;

  /// A marching dot, and the two markers that act out its bounce.
  struct Dot {
    Ref<Object> dot;
    Ref<Object> middle;
    Ref<Object> end;
    bool may_bounce = false;
  };

  /// How far the sight path has come.
  struct Sight {
    Vec2 point;
    Vec2 direction;
    /// Steps since it met the left and the right wall.
    int left_point = 0;
    int right_point = 0;
  };

  void lineOfBull();
  void complete(int index);
  bool getLineofsightPoint(float speed, float epsilon, Sight& sight) const;
  void StartBounce(int index, float angle);
  void completelineMiddle(int i) { dots_[i].middle->SetActive(false); }
  void completelineEnd(int i) { dots_[i].end->SetActive(false); }
  void HideMarkers(int i);

  BubbleManager& board_;
  std::array<Dot, linepoint_numner> dots_;
  std::array<Vec2, linepoint_numner> linearray_position{};
  int current_line_point = 0;
  BubbleType LineType = None;
};

}  // namespace tavrinel
