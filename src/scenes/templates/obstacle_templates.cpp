#include "board/pieces/layers.h"
#include "board/pieces/obstacles.h"
#include "board/state/g.h"
#include "board/state/object_names.h"
#include "board/state/sort_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "scenes/templates/piece_parts.h"

// Every piece is built lying along x; the factory turns it. Colliders sit on children, whose layers
// stay as they are whatever happens to the bubble.

namespace tavrinel {
namespace {

void BuildSchemeWall(Object& root) {
  Object& plank = AddSprite(root.AddChild(std::string(names::kSchemeHolder)),
                            std::string(names::kSchemePlank), "pieces/wall_plank", {0, 0}, 1)
                      .object();
  Object& solid = plank.AddChild(std::string(names::kPart)).SetLayer(kReflectorLayer);
  solid.Add<BoxCollider>(Vec2{72, 30});
  solid.Add<ShcemeCollider>();

  // They reach the four cells along the plank's sides, and not the two at its ends.
  Object& thorns = solid.AddChild("thorns").SetLayer(G::SchemeLayer);
  thorns.Add<BoxCollider>(Vec2{60, 72}).SetTrigger(true);
  thorns.Add<ShcemeCollider>();
}

/// The pictures of a windmill's hub and arms.
Object& AddSails(Object& root, std::string name, const std::vector<float>& arms) {
  Object& sails = root.AddChild(std::move(name));
  for (const float angle : arms) {
    AddSprite(sails, "arm", "pieces/windmill_arm", {0, 0}, 1).object().SetLocalRotation(angle);
  }
  AddSprite(sails, "hub", "pieces/windmill_hub", {0, 0}, 1);
  return sails;
}

/// "child" turns and reflects; "child2" is the still copy that falls.
void BuildWindmill(Object& root, const std::vector<float>& arms) {
  Object& sails = AddSails(root, std::string(names::kPart), arms);
  for (const auto& part : sails.children()) {
    part->SetLayer(kReflectorLayer);
    if (part->name == "hub") {
      part->Add<CircleCollider>(26.0f);
    } else {
      part->Add<BoxCollider>(Vec2{98, 26}).SetOffset({49, 0});
    }
  }
  AddSprite(sails, "disc", "pieces/windmill_disc", {0, 0}, -1);
  sails.Add<RigidBody>().SetKinematic(true);
  sails.Add<WindmillControl>();
  RotateTo(sails, -360, -360 / WindmillControl::kSpin).SetEase(Ease::kLinear).SetLoops(kForever);

  AddSails(root, std::string(names::kStillPart), arms).SetActive(false).SetScale(0.5f);
}

/// It covers its own cell and the one at -x.
void BuildBounceBoard(Object& root) {
  const Vec2 middle{-G::radius, 0};
  Object& picture =
      AddSprite(root, std::string(names::kPart), "pieces/bounce_board", middle, 1).object();
  picture.SetScale(BounceControl::kRestingScale);
  root.AddChild("pad", middle)
      .SetLayer(kReflectorLayer)
      .Add<PolygonCollider>(std::vector<Vec2>{
          {70, 12}, {60, 22}, {-60, 22}, {-70, 12}, {-70, -12}, {-60, -22}, {60, -22}, {70, -12}});
  root.Add<RigidBody>().SetKinematic(true);  // so that the pad's contacts reach the root
  root.Add<BounceControl>(picture);
}

/// The shot rides between the tube's back and its glass front.
void BuildEnergyTube(Object& root, bool left_track) {
  const float side = left_track ? 1 : -1;
  AddSprite(root, "back", "pieces/tube_back").SetFlipX(!left_track);
  AddSprite(root, "front", "pieces/tube_front")
      .SetFlipX(!left_track)
      .object()
      .SetSortLayer(kSortShot + 1);

  // It must have a shot from below a whole flight step before that would park on the lowest cell.
  auto& mouth =
      root.AddChild(std::string(names::kEnergyMouth), {42 * side, -78}).Add<EnergyMoveControl>();
  mouth.Size = 56;
  mouth.leftTrack = left_track;
  mouth.moveCenter = root;
  mouth.moveUp = root.AddChild("moveUp", {36 * side, 62});
}

/// The beam spans the three cells up to the receiver.
void BuildLaserEmitter(Object& root) {
  root.Add<Sprite>("pieces/laser_emitter", 1);
  Object& beam =
      root.AddChild(std::string(names::kLaserBeam), {4 * G::radius, 0}).SetLayer(kLaserLayer);
  beam.Add<BoxCollider>(Vec2{6 * G::radius, 10}).SetTrigger(true);
  beam.Add<LaserControl>();
  AddSprite(beam, "glow", "pieces/laser_beam", {0, 0}, -1);
  beam.Add<Animation>(
      Clip(0.24f).Looping().Squash("glow", {{0, {1, 1}}, {0.12f, {1, 0.72f}}, {0.24f, {1, 1}}}));
}

}  // namespace

void RegisterObstacleTemplates() {
  for (const BubbleType wall : {Color47, Color206, Color207, Color208}) {
    RegisterPiece(wall, BuildSchemeWall);
  }

  const std::pair<BubbleType, std::vector<float>> windmills[] = {
      {Color48, {0, 90, 180, 270}}, {Color201, {0, 180}},
      {Color202, {0, 120, 240}},    {Color203, {0}},
      {Color204, {0, 120}},         {Color205, {0, 60, 180, 240}}};
  for (const auto& [type, angles] : windmills) {
    RegisterPiece(type, [arms = angles](Object& root) { BuildWindmill(root, arms); });
  }

  RegisterPiece(kLeftBounce, BuildBounceBoard);
  RegisterPiece(kRightBounce, BuildBounceBoard);
  RegisterPiece(kLeftTrack, [](Object& root) { BuildEnergyTube(root, true); });
  RegisterPiece(kRightTrack, [](Object& root) { BuildEnergyTube(root, false); });

  for (const BubbleType emitter : {Color91, Color93, Color95}) {
    RegisterPiece(emitter, BuildLaserEmitter);
    RegisterPiece(TypeOf(emitter + 1),
                  [](Object& root) { root.Add<Sprite>("pieces/laser_receiver", 1); });
  }
}

}  // namespace tavrinel
