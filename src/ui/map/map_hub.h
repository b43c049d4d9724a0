#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

class playStarEffect;

/// What the parts of the map share: its panels, its marker and the looks of its level buttons.
class MapBubbtonTextureChange : public Component {
 public:
  /// The picture of an open level, and of a locked one.
  using ButtonPictures = std::array<std::string_view, 2>;

  /// The two sizes between which the current level's button pulses.
  static constexpr Vec2 OutSetVec{1.2f, 1};
  static constexpr Vec2 InSetVec{1, 1.2f};

  inline static Ref<MapBubbtonTextureChange> Instance;

  ButtonPictures button_sprite_topball, button_sprite_saveanimation, button_sprite_time,
      button_sprite_rotation, button_sprite_bear, button_sprite_tiger, button_sprite_dragon,
      button_sprite_energy, button_sprite_press;
  /// The marker.
  Ref<Object> dogBoard;
  /// The dimmer, the play panel and the no-heart panel.
  Ref<Object> planbg;
  Ref<Object> planplay;
  Ref<Object> noEnoughHeart;
  Ref<playStarEffect> playStarEffectCon;
  /// The first level not yet passed.
  int nextLevel = 1;
  /// The game type of each level from 1 on.
  std::vector<std::string> typelist;

  MapBubbtonTextureChange();

  /// The pictures of a level's game type; null when that is unknown.
  const ButtonPictures* PicturesOf(int level) const;
  /// Gives the play panel the goal of a level, and lifts the pause that the last one left.
  void PreparePlayPanel(int level) const;
  void ShowPlayPanel() const;
};

}  // namespace tavrinel
