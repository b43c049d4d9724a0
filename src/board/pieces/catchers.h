#pragma once

#include <string_view>

#include "board/grid/bubble.h"

namespace tavrinel {

/// What pots and pens have in common: both catch monsters and send them to the goal icon, and both
/// ignore everything until the level's first shot.
class Catcher : public Component {
 public:
  /// The template of the puff where a monster is caught.
  static constexpr std::string_view monsterPoint = "Effects/monsterPoint";

  /// The points for each catch.
  const int score;

 protected:
  Catcher(BubbleManager& board, int points) : score(points), bullemanage(board) {}

  void OnCollisionEnter(const Contact& contact) override;
  /// A plain bubble has landed on it.
  virtual void OnBubble(Bubble& bubble) = 0;
  /// Adds its score, with the sound of a catch.
  void Reward();

  BubbleManager& bullemanage;

 private:
  struct MonsterKind;

  /// The monster from the hub of a turning board.
  static const MonsterKind kPivotKind;

  static const MonsterKind* KindOf(const Object& obj);
  static Routine jumpTOTarget(BubbleManager& board, Ref<Object> obj, const MonsterKind& kind);
  static Routine jumpTOTargetTwo(BubbleManager& board, Ref<Object> obj);
  static void onMoveToPoint(BubbleManager& board, Object& obj, float scaleSet);
  static void onEnd(Object& obj);
};

/// A pot, which swallows bubbles for points.
class Pot : public Catcher {
 public:
  /// The templates of the splash and of the rising score.
  static constexpr std::string_view ballFallEffect = "Effects/ballFallEffect";
  static constexpr std::string_view ScorePopPerfab = "Board/ScorePopPerfab";

  /// `picture` is the part that swells at a catch.
  Pot(BubbleManager& board, int points, Object& picture)
      : Catcher(board, points), obg_gu(picture) {}

 private:
  /// Takes what came to rest in it before the first shot.
  void OnCollisionStay(const Contact& contact) override { OnCollisionEnter(contact); }
  void OnBubble(Bubble& bubble) override;

  void complete(Bubble& bubble);
  /// Shows a pooled effect for some seconds.
  Object& ShowBriefly(std::string_view path, Vec2 position, float seconds);

  // Kept for a livelier pot: a pulse, and a catch after a delay.
  [[maybe_unused]] Routine checkscal(float wait);
  [[maybe_unused]] Routine checkBallBoom(Ref<Bubble> obj, float wait);

  Ref<Object> obg_gu;
};

/// The rim of a pot, off which bubbles bounce.
class TrigerPen : public Catcher {
 public:
  TrigerPen(BubbleManager& board, int points) : Catcher(board, points) {}

 private:
  void OnCollisionEnter(const Contact& contact) override;
  /// Tips off whatever might balance on it.
  void OnCollisionStay(const Contact& contact) override;
  void OnBubble(Bubble& bubble) override;
};

}  // namespace tavrinel
