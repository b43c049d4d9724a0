/*
 * Gives the map's parts one shared place to find the button pictures and to open the play panel. A
 * level button first calls PreparePlayPanel, which hands the goal to the panel, and then
 * ShowPlayPanel.
 */
#include "ui/map/map_hub.h"

#include "board/levels/levels.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "engine/parse_integer.h"
#include "ui/map/play_panel.h"
#include "ui/popup.h"

namespace tavrinel {

MapBubbtonTextureChange::MapBubbtonTextureChange()
    : nextLevel(GameDataManager::Instance()->getLevelNumber() + 1),
      typelist(Levels::Instance()->getLevelTypeList()) {
  Instance = this;
}

const MapBubbtonTextureChange::ButtonPictures* MapBubbtonTextureChange::PicturesOf(
    int level) const {
  // Levels count from 1 and the list from 0: level 1 reads entry 0, and a level past the end gives
  // null.
  if (level < 1 || level > std::ssize(typelist)) return nullptr;
  // Text that is not a number counts as type 0.
  switch (ParseInteger(typelist[level - 1]).value_or(0)) {
    case kTimed:
      return &button_sprite_time;
    case kTopRow:
      return &button_sprite_topball;
    case kRescue:
      return &button_sprite_saveanimation;
    case kTurningMonster:
      return &button_sprite_rotation;
    case kBears:
      return &button_sprite_bear;
    case kCeiling:
      return &button_sprite_press;
    case kTurningEnergy:
      return &button_sprite_energy;
    case kLions:
      return &button_sprite_tiger;
    case kDragons:
      return &button_sprite_dragon;
    default:
      return nullptr;
  }
}

void MapBubbtonTextureChange::PreparePlayPanel(int level) const {
  // While this is false, a press on a level button stops after its click.
  Commondata::menulayer_iscanplay = false;
  Commondata::game_is_pause = false;
  playStarEffectCon->setTargetType(Levels::Instance()->loadLevelTarget(level), level);
}

void MapBubbtonTextureChange::ShowPlayPanel() const {
  // This flag also keeps LevelMap from dragging or gliding under the panel.
  Commondata::UI_panel_show = true;
  ShowPanel(planbg);
  ShowPanel(planplay);
}

}  // namespace tavrinel
