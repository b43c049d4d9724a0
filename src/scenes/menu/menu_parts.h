#pragma once

#include "ui/map/map_hub.h"
#include "ui/menu/main_menu.h"

namespace tavrinel {

// The parts of the menu scene. Each adds itself to the object of `menu` and fills in its links.

class Dogpath;

/// The map with its sections, and its marker.
Dogpath& AddLevelMap(MainMenu& menu, MapBubbtonTextureChange& hub);
void RegisterMapTemplates();

/// The play panel, and the notice that stands in for a level that cannot be played.
void AddPlayPanel(MainMenu& menu, MapBubbtonTextureChange& hub);
void RegisterGoalTemplates();

/// The small panels that ask one question: hearts, rating, recommendation, friends and video.
void AddPrompts(MainMenu& menu, MapBubbtonTextureChange& hub);

/// `on_close` is called when the player closes the panel.
void AddTaskPanel(MainMenu& menu, const std::function<void()>& on_close);
void AddDailyReward(MainMenu& menu);
void AddLuckyWheel(MainMenu& menu);

}  // namespace tavrinel
