/*
 * Builds the level map of the menu as a column of sections stacked upwards, and the marker that
 * stands on it. AddLevelMap creates each section inactive and without contents: it holds a level
 * range, links to its neighbours and two template names. Scenery and buttons are built later, when
 * a template is made as a child of a section, and the builders then read from that parent which
 * section they are in. RegisterMapTemplates therefore has to run before a section asks for either
 * template.
 */
#include "board/state/object_names.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/map_scenery.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/route.h"
#include "ui/map/level_button.h"
#include "ui/map/level_map.h"
#include "ui/map/map_section.h"
#include "ui/map/marker.h"

namespace tavrinel {
namespace {

using namespace kit;

constexpr const char* kSceneryTemplate = "Map/Scenery";
constexpr const char* kButtonsTemplate = "Map/Buttons";
/// Trees and borders reach this far into the neighbouring sections.
constexpr float kOverhang = 130;

/// The section that one of its two templates is being built in.
int SectionOf(const Object& part) {
  // startLevel counts from 1, and the division drops the remainder: section 2 starts at 2 *
  // kLevels + 1, which gives 2 again. The part must already hang under its section, because the
  // number is read from the parent.
  return part.parent()->Get<buttonImageSet>()->startLevel / buttonImageSet::kLevels;
}

butttonAnimation& AddLevelButton(Object& parent, int level, Vec2 position) {
  Object& root = parent.AddChild(std::to_string(level), position);
  auto& button = root.Add<butttonAnimation>();
  root.Add<Button>(Vec2{68, 68}, [&button] { button.ButtonSendMessage(); });
  button.thisButton =
      AddSprite(root, std::string(names::kLevelButton), "ui/map/levels/top_row_locked").object();
  // The root is named after its level, so the label reuses that name. Three digits get smaller
  // type: level 99 is set in 27, level 100 in 22.
  button.levelText =
      AddLabel(root, "number", root.name, OutlinedText(level < 100 ? 27 : 22), {0, 1});
  button.star01 = AddIcon(root, "star", {-22, 28}, 26).SetLocalRotation(22).SetActive(false);
  button.star03 = AddIcon(root, "star", {22, 28}, 26).SetLocalRotation(-22).SetActive(false);
  button.star02 = AddIcon(root, "star", {0, 35}, 29).SetActive(false);
  button.star01->name = "star1";
  button.star02->name = "star2";
  button.star03->name = "star3";
  return button;
}

void BuildButtons(Object& buttons) {
  const int section = SectionOf(buttons);
  const std::vector<Vec2> stops = Route(section).stops;
  const std::vector<float> leans = MarkerLeans(section);
  for (std::size_t i = 0; i < stops.size(); ++i) {
    // Level numbers run on across sections: i = 0 in section 1 gives kLevels + 1, the same
    // startLevel that AddSection stores. Stops and leans are parallel lists, so MarkerLeans must
    // give at least one entry per stop.
    const int level = section * buttonImageSet::kLevels + static_cast<int>(i) + 1;
    AddLevelButton(buttons, level, stops[i]).markerLean = leans[i];
  }
}

void NameButtonPictures(MapBubbtonTextureChange& hub) {
  // In each pair the open picture comes first and the locked one second.
  hub.button_sprite_time = {"ui/map/levels/time", "ui/map/levels/time_locked"};
  hub.button_sprite_topball = {"ui/map/levels/top_row", "ui/map/levels/top_row_locked"};
  hub.button_sprite_saveanimation = {"ui/map/levels/rescue", "ui/map/levels/rescue_locked"};
  hub.button_sprite_rotation = {"ui/map/levels/turning", "ui/map/levels/turning_locked"};
  hub.button_sprite_bear = {"ui/map/levels/bear", "ui/map/levels/bear_locked"};
  hub.button_sprite_tiger = {"ui/map/levels/lion", "ui/map/levels/lion_locked"};
  hub.button_sprite_dragon = {"ui/map/levels/dragon", "ui/map/levels/dragon_locked"};
  hub.button_sprite_press = {"ui/map/levels/ceiling", "ui/map/levels/ceiling_locked"};
  hub.button_sprite_energy = {"ui/map/levels/energy", "ui/map/levels/energy_locked"};
}

buttonImageSet& AddSection(Object& map, int index, MapBubbtonTextureChange& hub) {
  const Vec2 centre{0, static_cast<float>(index) * kSectionSize.y};
  Object& object = map.AddChild("section" + std::to_string(index), centre).SetActive(false);
  auto& section = object.Add<buttonImageSet>();
  section.startLevel = index * buttonImageSet::kLevels + 1;
  section.endLevel = (index + 1) * buttonImageSet::kLevels;
  section.prefabName = kSceneryTemplate;
  section.prefabNameButtons = kButtonsTemplate;
  section.mapControl = hub;
  // Scenery reaches past both ends of a section, so the size given to SpriteControl grows by
  // kOverhang above and below, 260 in all.
  object.Add<SpriteControl>(section, kSectionSize + Vec2{0, 2 * kOverhang});
  return section;
}

Dogpath& AddMarker(Object& map) {
  Object& marker = AddSprite(map, "marker", "ui/map/marker")
                       .SetSize(kMarkerSize)
                       .object()
                       .SetSortLayer(kSortLauncher);
  auto& face = marker.Add<DrawImage>();
  face.rawPicTexture = AddSprite(marker, "face", "", {0, 11}).SetSize({57, 51});
  face.DogTexture = "figures/stills/fox_head";
  return marker.Add<Dogpath>();
}

}  // namespace

Dogpath& AddLevelMap(MainMenu& menu, MapBubbtonTextureChange& hub) {
  NameButtonPictures(hub);
  Object& map = menu.object().AddChild("Map", {0, LevelMap::minMove}).SetSortLayer(kSortBoard);
  map.Add<LevelMap>();

  std::vector<Ref<buttonImageSet>>& sections = map.Add<MapMoveEvent>().ImageSet;
  for (int index = 0; index < kMapSections; ++index) {
    buttonImageSet& section = AddSection(map, index, hub);
    if (!sections.empty()) {
      // Each new section is linked both ways with the one below it. The lowest gets no panelDown
      // here and the highest no panelUp.
      section.panelDown = sections.back();
      sections.back()->panelUp = section;
    }
    sections.emplace_back(section);
  }

  Dogpath& marker = AddMarker(map);
  hub.dogBoard = marker.object();
  marker.shield = AddLayer(menu.object(), "walk shield", kSortFlyers).SetActive(false);
  marker.shield->Add<PressArea>(kWholeScreen);
  return marker;
}

void RegisterMapTemplates() {
  scene().RegisterTemplate(kSceneryTemplate,
                           [](Object& scenery) { BuildMapScenery(scenery, SectionOf(scenery)); });
  scene().RegisterTemplate(kButtonsTemplate, BuildButtons);
}

}  // namespace tavrinel
