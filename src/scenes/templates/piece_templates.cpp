/*
 * Registers the templates of the catalogue's pieces, the cloud, the rope and the score pop.
 * RegisterPiece is the common path: it looks up the type's template path, makes the object a
 * tagged bubble and then lets a dressing function add the parts. The obstacle templates go through
 * it as well. The cloud, rope and score pop are registered directly, so they get neither the tag
 * nor the Bubble component.
 */
#include "board/decor/swell_in.h"
#include "board/pieces/catchers.h"
#include "board/pieces/rope.h"
#include "board/pieces/score_pop.h"
#include "board/rules/board_rules.h"
#include "board/state/object_names.h"
#include "board/state/sort_layers.h"
#include "board/state/template_paths.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "scenes/figures/figures.h"
#include "scenes/templates/piece_parts.h"
#include "scenes/templates/templates.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

/// A bubble with a picture of its own and a second one that moves over it.
struct LivelyPiece {
  BubbleType type;
  const char* picture;
  const char* overlay;
  // Applied to the overlay alone; the picture beneath stays still.
  Idle motion;
};

void RegisterLivelyPieces() {
  // The vortex uses one picture for both layers, so a turning copy lies over a still one.
  const std::array<LivelyPiece, 5> pieces{{
      {kVortex, "bubbles/bubble_32", "bubbles/bubble_32", {.spin = -200}},
      {kMoreShots, "bubbles/bubble_39", "pieces/plus_three", {.period = 1.1f, .swell = 0.08f}},
      {kFewerShots, "bubbles/bubble_40", "pieces/minus_three", {.period = 1.6f, .rock = 7}},
      {kLightning,
       "bubbles/bubble_46",
       "pieces/lightning_sparks",
       {.period = 0.3f, .swell = 0.07f, .spin = 70}},
      {kEnergyCore, "pieces/energy_core", "pieces/energy_ring", {.swell = 0.04f, .spin = 110}},
  }};
  for (const LivelyPiece& piece : pieces) {
    // Each builder keeps its own copy of the entry, since the array is gone by the time the
    // builder runs. The copied picture pointers stay good because they refer to literals.
    RegisterPiece(piece.type, [piece](Object& root) {
      root.Add<Sprite>(piece.picture);
      AddSprite(root, std::string(names::kPart), piece.overlay, {0, 0}, 1)
          .object()
          .Add<IdleMotion>(piece.motion);
    });
  }
  RegisterPiece(kSubBoardPivot, [](Object& root) { root.Add<Sprite>("bubbles/bubble_15"); });
}

// The animal goes between two pictures, back at order 0 and front at 2, so that the bars cover it.
// The cell count also picks the files: 3 gives "pieces/cage_3_back" and "pieces/cage_3_front".
void RegisterCage(BubbleType type, int cells, Vec2 centre) {
  RegisterPiece(type, [cells, centre](Object& root) {
    const std::string picture = "pieces/cage_" + std::to_string(cells);
    AddSprite(root, "back", picture + "_back", centre);
    AddCagedAnimal(root, cells, 1);
    AddSprite(root, "front", picture + "_front", centre, 2);
  });
}

void BuildCloud(Object& root) {
  root.Add<cloudMoveControl>();
  AddSprite(root, "picture", "pieces/cloud", {0, 0}, 3)
      .object()
      .Add<IdleMotion>(Idle{.period = 2.6f, .drift = {2, 2}, .swell = 0.03f});
}

/// The links hang from the ring under the rope bubble; tying the rope spreads them out.
void BuildRope(Object& root) {
  constexpr int kLinks = 8;
  // Kinematic, so that the weight of the links cannot pull the rope bubble down.
  root.Add<RigidBody>().SetKinematic(true);
  // All eight links start at the same spot. The first seven are named "chain" and the eighth gets
  // the name of the rope's end, by which it can be told apart.
  for (int i = 1; i <= kLinks; ++i) {
    root.AddChild(i == kLinks ? std::string(names::kRopeEnd) : "chain", {0, -33})
        .Add<RigidBody>()
        .SetMass(10)
        .SetGravityScale(30)
        .SetDrag(1);
  }
  auto& rope = root.Add<UseLineRenderer>();
  rope.ropeMaterial = "pieces/rope";
  rope.width = 12;
}

void BuildScorePop(Object& root) {
  root.SetSortLayer(kSortEffects);
  auto& pop = root.Add<FractionScript>();
  // The place in the array is the digit itself: figures[3] gets "digits/digit_3".
  for (int i = 0; PictureRef & figure : pop.figures) {
    figure = pictures().Get("digits/digit_" + std::to_string(i++));
  }
  // Off the middle, so that those of a shower do not all lie on each other.
  Object& number =
      root.AddChild("number", {looks_rng().Between(-36, 36), looks_rng().Between(0, 24)});
  // The digit sprites start without a figure and are children of the number, so they swell and
  // fade with it.
  for (Ref<Sprite>& digit : pop.digits) digit = AddSprite(number, "digit", "");
  number.Add<SwellIn>();
  // Holds for 0.35 s and fades for 0.15 s, so the number is gone half a second after it appears.
  FadeTo(number, 0, 0.15f).SetDelay(0.35f);
}

}  // namespace

// The Bubble is added before the dressing runs, so a dressing function can count on finding it.
// The function is moved into the stored builder and used again for each object made from the
// template.
void RegisterPiece(BubbleType type, Builder dress) {
  scene().RegisterTemplate(std::string(LookUp(type).path),
                           [dress = std::move(dress)](Object& root) {
                             root.tag = "ball";
                             root.Add<Bubble>();
                             dress(root);
                           });
}

void RegisterPieceTemplates() {
  RegisterLivelyPieces();
  // The second argument is the number of cells the cage covers; the last one shifts its pictures
  // from the bubble's own cell to the middle of the group.
  RegisterCage(kSmallAnimal, 1, {0, 0});
  RegisterCage(kMiddleAnimal, 3, {0, 31});
  RegisterCage(kBigAnimal, 7, {0, 0});
  RegisterObstacleTemplates();
  scene().RegisterTemplate(std::string(templates::MoveCloudPrefab), BuildCloud);
  scene().RegisterTemplate(std::string(templates::kRope), BuildRope);
  scene().RegisterTemplate(std::string(Pot::ScorePopPerfab), BuildScorePop);
}

}  // namespace tavrinel
