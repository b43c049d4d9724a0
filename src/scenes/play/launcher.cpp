/*
 * Builds the slingshot: a pocket held by a spring, two bands, and the spots between which bubbles
 * move. The pocket's grip passes presses on to `ProjectileDragging`, and the spots and the shot
 * counter go into `board.links` for the rest of the play scene to use.
 */
#include "board/play/launcher.h"

#include "board/play/bubble_manager.h"
#include "board/state/sort_layers.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "engine/widgets/label.h"
#include "engine/widgets/press_area.h"
#include "scenes/play/play_scene.h"

namespace tavrinel {

namespace {

// The pocket, its spring's anchor and the end of the loading path all share this point, so that a
// loaded bubble sits in the resting pocket.
constexpr Vec2 kRest{0, -360};
constexpr Vec2 kWaitingSpot{135, -432};

Line& AddBand(Object& launcher, std::string name) {
  auto& band = launcher.AddChild(std::move(name)).Add<Line>(10.0f, "", -2);
  band.end_width = 7;
  band.color = Color::Hex(0xb3263a);
  return band;
}

void AddPocket(Object& launcher, BubbleManager& board) {
  Object& pocket = launcher.AddChild("Pocket", kRest);
  AddSprite(pocket, "leather", "launcher/pocket", {0, -14});
  // Without gravity or rotation, the spring alone brings the pocket back, and it neither sags nor
  // twists.
  pocket.Add<RigidBody>().SetGravityScale(0).SetFreezeRotation(true);
  pocket.Add<SpringJoint>(kRest, 5.0f, 0.3f);

  auto& dragging = pocket.Add<ProjectileDragging>(board);
  dragging.catapultLineFront = AddBand(launcher, "front band");
  dragging.catapultLineBack = AddBand(launcher, "back band");
  // The first two points belong to the launcher and stay fixed on the fork, while the next two
  // belong to the pocket and travel with it. The bands stretch between the pairs.
  dragging.point_beginleft = launcher.AddChild("point_beginleft", {-62, -338});
  dragging.point_beginright = launcher.AddChild("point_beginright", {62, -338});
  dragging.point_left = pocket.AddChild("point_left", {-42, -2});
  dragging.point_right = pocket.AddChild("point_right", {42, -2});

  auto& grip = pocket.Add<PressArea>(Vec2{220, 220});
  grip.round = true;
  grip.on_press = [&dragging] { dragging.OnPress(); };
  grip.on_release = [&dragging] { dragging.OnRelease(); };
  // A cancelled press goes to `LetGo`, apart from the normal release.
  grip.on_cancel = [&dragging] { dragging.LetGo(); };
}

}  // namespace

void BuildLauncher(Object& root, BubbleManager& board) {
  BoardLinks& links = board.links;
  Object& launcher = root.AddChild("Launcher").SetSortLayer(kSortLauncher);
  AddSprite(launcher, "slingshot", "launcher/slingshot", {0, -410}, -3);
  AddSprite(launcher, "stand", "launcher/stand", {135, -478}, -3);
  AddPocket(launcher, board);

  links.bullend = launcher.AddChild("bullend", kRest);
  links.shoot_point = launcher.AddChild("shoot_point", kRest);
  links.hugePopEffectpos = launcher.AddChild("hugePopEffectpos", kRest);
  links.lineMesh = launcher.AddChild("lineMesh", kRest);

  links.bullbegin = launcher.AddChild("bullbegin", kWaitingSpot);
  auto& ways = links.bullbegin->Add<bullpath>();
  // Neither path lists its starting point. The way in arches above the straight line between the
  // two spots and the way back dips below it, so two bubbles changing places keep apart.
  ways.path = {{105, -335}, {45, -305}, kRest};
  ways.path_back = {{30, -425}, {85, -450}, kWaitingSpot};

  // Aligned left, so that more digits grow away from the waiting bubble.
  links.ShootBallNumber =
      AddLabel(launcher, "ShootBallNumber", "0",
               {.size = 50, .outline = 5, .shadow = {0, -3}, .align = Align::kLeft, .width = 84},
               kWaitingSpot + Vec2{56, -6});
}

}  // namespace tavrinel
