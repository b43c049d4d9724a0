#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

class BackGroundControl;
class Collider;
class Label;
class RoundedLevel;
class Sprite_Animation;

/// The objects of the play scene that the board works with. The scene sets them all.
struct BoardLinks {
  // The board.

  /// Parent of the classic bubbles; it moves when the board scrolls.
  Ref<Object> ball_parent;
  /// The wheel of the turning game types, its turning, and the parent of its bubbles.
  Ref<Object> _Meshes;
  Ref<RoundedLevel> turning;
  Ref<Object> Meshes;
  /// The hung board's object.
  Ref<Object> CreateParent;

  // The launcher.

  /// Where the next bubble waits; it carries the `bullpath`.
  Ref<Object> bullbegin;
  /// Where the shooter sits.
  Ref<Object> bullend;
  Ref<Object> shoot_point;
  /// Parent of the aim line's dots.
  Ref<Object> lineMesh;
  /// Where a special shot's arrival is announced.
  Ref<Object> hugePopEffectpos;
  /// The shots left.
  Ref<Label> ShootBallNumber;

  // The catchers.

  /// The colliders of the pots and the pens between them.
  std::vector<Ref<Collider>> pens;

  // The figures.

  Ref<Sprite_Animation> sprite_animation;
  /// The monster that looks on in the monster game types.
  Ref<Object> monster_54;

  // The scenery.

  Ref<BackGroundControl> gameBGControl;
  Ref<Object> energyField;
  /// Glows while a streak's reward waits in the launcher.
  Ref<Object> five_battle_effect;
  /// The descending ceiling, the danger line's place, its group, and its two colours.
  Ref<Object> TopParent;
  Ref<Object> underPressTrans;
  Ref<Object> pressLine;
  Ref<Object> blueLine;
  Ref<Object> redLine;

  // The interface.

  Ref<Label> levelScore;
  /// The stocks of the clean and the rainbow booster.
  Ref<Label> p_clean;
  Ref<Label> p_color;
  /// The coins and the score on the win panel.
  Ref<Label> winReward;
  Ref<Label> winTotalScore;
  Ref<Object> StarImageLeft;
  Ref<Object> StarImageMiddle;
  Ref<Object> StarImageRight;
  /// The goal icon, where rescued animals and markers fly to.
  Ref<Object> SavaAnimationEndPos;
  /// The goal panel; its page for game type N is its descendant `names::GoalPage(N)`.
  Ref<Object> GameTargetPanel;
  /// The dimmer, the win and loss panels, and the offers of shots and of time. Each offer has a
  /// label `names::kOffersLeft` below it.
  Ref<Object> planbg;
  Ref<Object> planwin;
  Ref<Object> planlose;
  Ref<Object> planbuybubble;
  Ref<Object> planbuytime;
  /// What an offer says is still missing, by game type; each has a label `names::kStillMissing`
  /// below it.
  std::map<int, Ref<Object>> loseText;
  /// The white flash of a win.
  Ref<Object> winWhitePrefab;
  /// The finger that shows how to aim.
  Ref<Object> panelFinger;
};

}  // namespace tavrinel
