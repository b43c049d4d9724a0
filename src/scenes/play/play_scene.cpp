/*
 * Puts the play scene together under one root: pictures, camera, the controller with its
 * BubbleManager, the empty boards, and then the parts that other builders add. The BubbleManager
 * comes before all of those, because its links are where the builders leave their objects for the
 * running game. The boards here are just frames; the bubbles come with a level.
 */
#include "scenes/play/play_scene.h"

#include "board/aids/camera_adjust.h"
#include "board/pieces/turning_board.h"
#include "board/play/bubble_manager.h"
#include "board/state/object_names.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "subboards/hung_board.h"
#include "subboards/move_bubble_grid.h"
#include "subboards/rotating_board.h"

namespace tavrinel {

namespace {

/// It sees from wall to wall, and the further up and down the taller the screen is.
void AddCamera(Object& root) {
  Object& camera = root.AddChild("Camera");
  camera.Add<Camera>();
  camera.Add<CameraAdjust>().startFOV = 660;
}

// The bar starts hidden and its collider gets no size here. Both bars are handed to CreateMesh,
// which has them at hand once the hung board is in use.
Object& AddBar(Object& hung_board, std::string name) {
  Object& bar = hung_board.AddChild(std::move(name)).SetLayer(G::MoveLayer).SetActive(false);
  bar.Add<BoxCollider>();
  return bar;
}

/// The empty boards, which each level fills.
void BuildBoards(Object& root, BoardLinks& links) {
  links.ball_parent = root.AddChild("ball_parent");

  links._Meshes = root.AddChild("-Meshes");
  links.turning = links._Meshes->Add<RoundedLevel>();
  links.Meshes = links._Meshes->AddChild("-Ball");

  // Three components work on this one object, and the whole board stays inactive until a level
  // needs it. The bars, the yoke and the ball holder are handed to CreateMesh as links, so they
  // must be made along with it.
  Object& hung = root.AddChild("CreateParent").SetActive(false);
  hung.Add<MoveBubbleGrid>();
  hung.Add<RoundedMoveLevel>();
  auto& mesh = hung.Add<CreateMesh>();
  mesh.ColliderOne = AddBar(hung, "ColliderOne");
  mesh.ColliderTwo = AddBar(hung, "ColliderTwo");
  Object& yoke = hung.AddChild("yoke", {0, 54});
  // Sliced so that the ends keep their shape at other widths: of the 96 here, 36 at each side stay
  // fixed and the 24 between them stretch.
  mesh.yoke =
      AddSprite(yoke, "beam", "pieces/yoke", {0, 0}, -1).SetSliced({96, 28}, Border::Sides(36));
  AddSprite(yoke, "clasp", "pieces/yoke_clasp", {0, -12}, 1);
  mesh.BallOfContain = hung.AddChild("BallOfContain");
  links.CreateParent = hung;
}

}  // namespace

void PreloadPlayPictures() {
  // Folders are named whole, so a new picture in one of them needs no change here, while a new
  // folder has to be added by hand.
  for (const char* folder :
       {"bubbles/", "digits/", "effects/", "figures/", "launcher/", "pieces/", "pots/", "scenery/",
        "ui/goals/", "ui/icons/", "ui/kit/", "ui/large/", "ui/play/", "ui/services/"}) {
    pictures().Preload(folder);
  }
}

void BuildPlayScene(Object& root) {
  // Comes first, so that reading has been asked for before the builders below name their pictures.
  PreloadPlayPictures();
  AddCamera(root);
  Object& controller = root.AddChild(std::string(names::kController));
  // The object is known both by its name and by this tag; changing either can break code that
  // looks it up.
  controller.tag = "BallController";
  auto& board = controller.Add<BubbleManager>();

  // From here on the builders fill board.links. BuildPlayInterface ends by setting board.hud, so
  // the tutorial and the services, which follow it, find the hud in place.
  BuildBoards(root, board.links);
  BuildScenery(root, board);
  BuildLauncher(root, board);
  BuildCatchers(root, board);
  BuildFigures(root, board);
  BuildPlayInterface(root, board);
  BuildTutorial(root, board);
  ConnectServices(board);
}

}  // namespace tavrinel
