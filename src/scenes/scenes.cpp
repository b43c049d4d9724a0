#include "scenes/scenes.h"

#include "engine/scene/scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/title/title_scene.h"

namespace tavrinel {

void RegisterScenes() {
  scene().RegisterScene("MainStartScene", BuildTitleScene);
  scene().RegisterScene("MainMenuScene", BuildMenuScene);
  RegisterMenuTemplates();
}

}  // namespace tavrinel
