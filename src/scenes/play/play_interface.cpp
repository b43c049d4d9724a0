/*
 * Assembles the whole interface of a level under one "Interface" layer and gives the board the
 * finished PlayHud. It also holds small helpers that the panel builders share: a spring-in, a
 * burst of sparks and a panel without its own pop-up.
 */
#include "engine/graphics/particles.h"
#include "engine/motion/animation.h"
#include "scenes/play/interface_parts.h"
#include "scenes/play/play_scene.h"

namespace tavrinel {

void BuildPlayInterface(Object& root, BubbleManager& board) {
  Object& interface = kit::AddLayer(root, "Interface", kSortHud);
  // Held locally while the parts are built and moved into the board at the end. Until then
  // board.hud does not point to it, so the builders have to reach it through parts.
  auto hud = std::make_unique<PlayHud>();
  hud->layer = interface.Add<MainLayerManager>(board);
  // One dimmer, linked from the layer and the board alike. It is made before the builders run, so
  // they can count on both links.
  hud->layer->planBG = board.links.planbg = kit::AddDimmer(interface, "planBG");

  const InterfaceParts parts{interface, board, *hud, *hud->layer};
  BuildTopBar(parts);
  BuildLauncherWidgets(parts);
  BuildLevelIntro(parts);
  BuildOffers(parts);
  BuildResultPanels(parts);
  BuildPausePanels(parts);
  board.hud = std::move(hud);
}

Object& SpringsIn(Object& object) {
  object.Add<Popup>();
  return object;
}

// Everything scales with reach: at 150 the sparks start within 37.5 of the centre, fly at 300 to
// 600 and measure 30 to 54.
Object& AddSparkBurst(Object& parent, float reach) {
  return AddParticles(parent, "sparks",
                      {.pictures = {"ui/kit/sparkle"},
                       .burst = 14,
                       .life = {0.45f, 0.8f},
                       .radius = reach * 0.25f,
                       .even = true,
                       .speed = {reach * 2, reach * 4},
                       .drag = 4,
                       .size = {reach * 0.2f, reach * 0.36f},
                       .size_over_life = {1, 1, 0.2f},
                       .spin = {-200, 200},
                       .colors = {Color{}, Color::Hex(0xffe873), Color::Hex(0xffc22e)}})
      .object();
}

Object& AddMovingPanel(Object& parent, std::string name, const kit::PanelStyle& style) {
  Object& panel = kit::AddPanel(parent, std::move(name), style);
  // Taken off after the panel is made, as kit::AddPanel puts both components on. With the Popup
  // left in place, it would compete with the caller's own animation for the panel.
  panel.Remove<Popup>();
  panel.Remove<PressArea>();
  return panel;
}

}  // namespace tavrinel
