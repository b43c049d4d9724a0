/*
 * Loads the map in sections as it scrolls and places it on the current level when the scene opens.
 * Each SpriteControl reports a picture's coming and going to its section, which counts them and
 * loads or unloads itself and its neighbours. MapMoveEvent loads the first sections itself, then
 * moves the map.
 */
#include "ui/map/map_section.h"

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visibility.h"
#include "ui/map/level_button.h"
#include "ui/map/level_map.h"

namespace tavrinel {

void buttonImageSet::OnChildsVisible() {
  // The count stays between 0 and 2, so a leave without an earlier enter cannot push it below
  // zero.
  number = std::min(number + 1, 2);
  for (buttonImageSet* section : {panelUp.get(), panelDown.get(), this}) {
    if (section) section->SetImage();
  }
}

void buttonImageSet::OnChildsInVisible() {
  number = std::max(number - 1, 0);
  if (number > 0) return;
  Unload();
  // A neighbour that was loaded ahead and never reached would otherwise stay for good.
  for (buttonImageSet* neighbour : {panelUp, panelDown}) {
    if (neighbour && !neighbour->NextToScreen()) neighbour->Unload();
  }
}

void buttonImageSet::SetImage() {
  // Only what is absent is instantiated, so repeated calls for a loaded section just refresh its
  // buttons.
  if (!imageTemp) imageTemp = InstantiateUnder(prefabName, object());
  if (!buttonsTemp) buttonsTemp = InstantiateUnder(prefabNameButtons, object());
  object().SetActive(true);
  LevelstateChange();
}

void buttonImageSet::LevelstateChange() {
  for (int level = startLevel; buttonsTemp && level <= endLevel; ++level) {
    const auto* pictures = mapControl->PicturesOf(level);
    const Object* button =
        buttonsTemp->Child(std::to_string(level) + "/" + std::string(names::kLevelButton));
    if (!pictures || !button) continue;
    // With nextLevel at 12, level 12 gets picture 0 (open) and level 13 picture 1 (locked).
    const bool locked = level > mapControl->nextLevel;
    button->Get<Sprite>()->SetPicture((*pictures)[locked ? 1 : 0]);
  }
}

void buttonImageSet::Unload() {
  tavrinel::Destroy(std::exchange(imageTemp, nullptr));
  tavrinel::Destroy(std::exchange(buttonsTemp, nullptr));
}

bool buttonImageSet::NextToScreen() const {
  return number > 0 || (panelUp && panelUp->number > 0) || (panelDown && panelDown->number > 0);
}

SpriteControl::SpriteControl(buttonImageSet& section, Vec2 size) : PanelParent(section) {
  object().Add<Visibility>(size, [this](bool visible) {
    if (visible) {
      PanelParent->OnChildsVisible();
    } else {
      PanelParent->OnChildsInVisible();
    }
  });
}

void MapMoveEvent::Start() {
  current_levelnum = GameDataManager::Instance()->getLevelNumber();
  initMapPosition();
}

void MapMoveEvent::initMapPosition() {
  currentLevel = 1;
  if (current_levelnum > 0) {
    // The first visit opens at the highest level passed, later ones at the level last current.
    const bool first_visit = std::exchange(Commondata::game_is_first_loading, false);
    currentLevel =
        std::clamp(first_visit ? current_levelnum : Commondata::level_number, 1, G::GameMaxLevel);
  }

  const int last = static_cast<int>(ImageSet.size()) - 1;
  // Level 25 gives 2 and loads sections 1 to 3. Level 20 also gives 2 although it belongs to
  // section 1, which the margin of one covers.
  const int middle =
      currentLevel <= buttonImageSet::kLevels ? 0 : currentLevel / buttonImageSet::kLevels;
  for (int i = std::max(middle - 1, 0); i <= std::min(middle + 1, last); ++i) {
    ImageSet[i]->FirstSetImage();
  }
  // Comes after loading, because without a button y is 0 and the map is not moved towards the
  // level.
  setPanel();
}

void MapMoveEvent::setPanel() {
  const butttonAnimation* button = butttonAnimation::Of(currentLevel);
  const float y = button ? button->object().position().y : 0;
  const bool at_start = y < 0 || currentLevel == 1;
  // Lowering the map by the button's height brings the button to height 0; MaxMapMove is the
  // lowest the map may go.
  const float centred = std::max(object().local_position().y - y, G::MaxMapMove);
  object().SetLocalPosition({0, at_start ? LevelMap::minMove : centred});
}

}  // namespace tavrinel
