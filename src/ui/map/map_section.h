#pragma once

#include <string>
#include <vector>

#include "ui/map/map_hub.h"

namespace tavrinel {

/// Ten levels of the map. Their scenery and buttons exist only on the screen or next to it.
class buttonImageSet : public Component {
 public:
  static constexpr int kLevels = 10;

  int startLevel = 1;
  int endLevel = kLevels;
  /// The neighbours, where there are any.
  Ref<buttonImageSet> panelUp, panelDown;
  /// The templates of the scenery and of the buttons.
  std::string prefabName;
  std::string prefabNameButtons;
  Ref<MapBubbtonTextureChange> mapControl;

  /// One of its pictures has come on to the screen: loads the section and its neighbours.
  void OnChildsVisible();
  /// One has left it: unloads the section when that was the last.
  void OnChildsInVisible();
  /// Loads the section.
  void SetImage();
  void FirstSetImage() { SetImage(); }
  /// Gives each button the picture of its game type, open or locked.
  void LevelstateChange();

  bool loaded() const { return imageTemp != nullptr; }

 private:
  void Unload();
  bool NextToScreen() const;

  /// How many of its pictures are on the screen.
  int number = 0;
  Ref<Object> imageTemp;
  Ref<Object> buttonsTemp;
};

/// Tells a section when a picture of that size on this object enters and leaves the screen.
class SpriteControl : public Component {
 public:
  SpriteControl(buttonImageSet& section, Vec2 size);

 private:
  Ref<buttonImageSet> PanelParent;
};

/// Places its object, the map, on the current level when the scene opens.
class MapMoveEvent : public Component {
 public:
  /// The sections, from the first level on.
  std::vector<Ref<buttonImageSet>> ImageSet;

  /// Loads the sections around the current level and moves there.
  void initMapPosition();
  /// Brings the current level's button to the middle of the screen, as far as the map's ends allow.
  void setPanel();

 private:
  void Start() override;

  /// The highest level passed.
  int current_levelnum = 1;
  int currentLevel = 1;
};

}  // namespace tavrinel
