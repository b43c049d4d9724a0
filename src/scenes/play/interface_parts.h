#pragma once

#include "board/play/bubble_manager.h"
#include "scenes/kit/kit.h"
#include "ui/goal_picture.h"
#include "ui/play/play_hud.h"

namespace tavrinel {

/// What the parts of the play scene's interface are built on and wired to.
struct InterfaceParts {
  /// In interface units, at the centre of the screen.
  Object& root;
  BubbleManager& board;
  PlayHud& hud;
  MainLayerManager& layer;

  /// A button's action that calls an operation of the layer.
  kit::Action Call(void (MainLayerManager::*operation)()) const {
    return [&layer = layer, operation] { (layer.*operation)(); };
  }
};

/// The goal, the score with its stars, and the pause button.
void BuildTopBar(const InterfaceParts& parts);
/// The swap and booster buttons and the streak bar.
void BuildLauncherWidgets(const InterfaceParts& parts);
/// The mode banners and the goal panel.
void BuildLevelIntro(const InterfaceParts& parts);
/// The pause drawer, the exit prompt, the social panel and the share sheet.
void BuildPausePanels(const InterfaceParts& parts);
/// The continue offers, the boosters' buy panels and the notice of too few coins.
void BuildOffers(const InterfaceParts& parts);
/// The white flash, and the win, loss and no-heart panels.
void BuildResultPanels(const InterfaceParts& parts);

/// Has an object spring up from nothing each time it is shown.
Object& SpringsIn(Object& object);
/// A burst of sparks, each time its parent is shown; `reach` is about how far they fly.
Object& AddSparkBurst(Object& parent, float reach);
/// A panel that moves by a clip of its own, and leaves the presses beside it alone.
Object& AddMovingPanel(Object& parent, std::string name, const kit::PanelStyle& style);

}  // namespace tavrinel
