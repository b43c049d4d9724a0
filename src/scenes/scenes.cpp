/*
 * Registers the templates first, then ties the names of the title, menu and play scenes to the
 * functions that build them.
 */
#include "scenes/scenes.h"

#include "engine/scene/scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/templates/templates.h"
#include "scenes/title/title_scene.h"

namespace tavrinel {

void RegisterScenes() {
  RegisterTemplates();
  RegisterMenuTemplates();
  scene().RegisterScene("MainStartScene", BuildTitleScene);
  scene().RegisterScene("MainMenuScene", BuildMenuScene);
  scene().RegisterScene("MainPlayScene", BuildPlayScene);
}

}  // namespace tavrinel
