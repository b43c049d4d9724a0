#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid/bubble.h"

namespace tavrinel {

class Tween;

/// Plays a clip, if sound is switched on.
void PlaySound(std::string_view clip);

/// The pops, splatters and flights that show what the rules did.
class BoardEffects {
 public:
  explicit BoardEffects(BubbleManager& board) : board_(board) {}

  /// Gathers the templates of the effects by their numbers.
  void initEffect();
  /// Shows an effect number of `G`.
  Object& createEffect(int index, Vec2 position);
  /// The pop effect and sound of a type.
  void AddBullBoomEffect(BubbleType type, Vec2 position);
  /// Forgets the effects that have ended, every five seconds, for ever.
  Routine CheckForDeletedParticles();

  /// Splatters the background, if the bubble in that cell of the classic board is at an edge.
  void SetSplashState(Index setIndex, float timeDelay);
  static Color GetSplashColor(BubbleType type);

  /// Runs a bolt through these bubbles.
  void ShowLightning(const std::vector<Ref<Object>>& path);

  /// The goal icon's place in the world.
  Vec2 GoalPoint() const;
  /// The place in the world of a point that freed animals fly to.
  static Vec2 GoalPoint(const Object& point);
  /// Flies a freed animal of 1, 3 or 7 cells from `from` to `goal`.
  void FlyAnimal(Vec2 from, int cells, Vec2 goal, float end_scale);
  /// Flies a marker from a cleared cell of the top row to the goal icon.
  Routine showAfterRemove(Vec2 position, float delay);
  /// Ends a flight to the goal icon.
  static void BallComeplete(Object& flyer);

 private:
  static Routine HideEffect(Ref<Object> effect);
  Routine EmitSingleSplatter(Vec2 position, Color ColorBall, float timeSet);
  static Routine DestroySplashEffect(Ref<Object> splashEffectClone);
  static Routine delayLightning(Ref<Object> light);

  BubbleManager& board_;
  std::array<std::string, 31> ParticleExamples;
  std::vector<Ref<Object>> onScreenParticles;
};

}  // namespace tavrinel
