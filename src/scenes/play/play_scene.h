#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// Builds "MainPlayScene" out of the parts below, each of which sets its share of the board's
/// links.
void BuildPlayScene(Object& root);

/// Has every picture that a level may show read ahead.
void PreloadPlayPictures();

/// The sky and the land, the ceiling with its lines, the energy field and the fireworks' places.
void BuildScenery(Object& root, BubbleManager& board);

/// The slingshot and the waiting bubble's stand.
void BuildLauncher(Object& root, BubbleManager& board);

/// The side walls, the pots and the pens between them.
void BuildCatchers(Object& root, BubbleManager& board);

/// The fox, the monsters' catching zone and the creatures that pass by.
void BuildFigures(Object& root, BubbleManager& board);

/// The top bar, the buttons and every panel.
void BuildPlayInterface(Object& root, BubbleManager& board);

/// The tutorial pages and the finger.
void BuildTutorial(Object& root, BubbleManager& board);

/// Plugs the ad service and the reporter into the board.
void ConnectServices(BubbleManager& board);

}  // namespace tavrinel
