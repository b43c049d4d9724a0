#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;
class Line;

/// The slingshot's pocket: pulled down and let go, it fires the shooter.
class ProjectileDragging : public Component {
 public:
  /// How far the pocket can be pulled, and how far it must be to fire.
  static constexpr float kLongestPull = 50;
  static constexpr float kShortestPull = 25;

  explicit ProjectileDragging(BubbleManager& board);

  /// The two bands, their fixed ends, and where they meet the pocket.
  Ref<Line> catapultLineFront;
  Ref<Line> catapultLineBack;
  Ref<Object> point_beginleft;
  Ref<Object> point_beginright;
  Ref<Object> point_left;
  Ref<Object> point_right;

  void OnPress();
  void OnRelease();
  /// Lets go without firing.
  void LetGo();

 private:
  void Start() override;
  void Update() override;
  void Drag();

  Ref<BubbleManager> bullemanage;
  bool clickedOn = false;
  Vec2 begin_point{0, 0};
  Vec2 end_point{0, 0};
};

/// Carries bubbles between the waiting spot and the launcher.
class bullpath : public Component {
 public:
  enum Way { kIntoLauncher = 1, kBack = 2 };

  std::vector<Vec2> path;
  std::vector<Vec2> path_back;

  void move(Object& obj, int type) const;

 private:
  static void OnCompleteMove();
};

}  // namespace tavrinel
