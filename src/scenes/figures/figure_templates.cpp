#include <string>

#include "board/decor/wildlife.h"
#include "board/grid/bubble.h"
#include "board/pieces/monsters.h"
#include "board/play/effects.h"
#include "board/state/g.h"
#include "board/state/sort_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visibility.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "scenes/effects/layers.h"
#include "scenes/figures/creatures.h"
#include "scenes/figures/figures.h"
#include "scenes/templates/templates.h"

namespace tavrinel {
namespace {

/// Monsters are larger than their cell, and overlap the bubbles around it.
constexpr int kMonsterOrder = 8;
constexpr float kMonsterRadius = 33;

struct Monster {
  BubbleType type;
  const Rig* rig;
  /// Where the figure is, from its bubble.
  Vec2 offset;
  /// The scale to which the pots shrink its flying copy.
  float scale_at_goal;
};

// The small ones sit up in their cradle; the big one is set back on the hub that it is made beside.
constexpr Monster kMonsters[] = {
    {kPivotMonster, &creature::kBigMonster, {-10, -15}, 15},
    {kDragon, &creature::kDragon, {0, 12}, 20},
    {kLion, &creature::kLion, {0, 12}, 7},
    {kBear, &creature::kBear, {0, 12}, 50},
};

struct Animal {
  int cells;
  const Rig* rig;
  const char* freed_template;
  /// Its place in the cage, from the cage's bubble.
  Vec2 offset;
  float caged_scale;
  float freed_scale;
};

constexpr Animal kAnimals[] = {
    {1, &creature::kBunny, "SaveAnimals/SaveOne", {0, -6}, 0.45f, 0.95f},
    {3, &creature::kPuppy, "SaveAnimals/SaveThreeImage", {0, 36}, 0.76f, 1},
    {7, &creature::kPanda, "SaveAnimals/SaveSevenImage", {0, -10}, 1.15f, 1.2f},
};

void BuildMonster(Object& root, const Monster& monster) {
  root.tag = "ball";
  root.SetLayer(G::MonsterLayer);
  Bubble& bubble = root.Add<Bubble>();
  Object& figure = root.AddChild(std::string(kMonsterObject), monster.offset);
  const Actor actor = BuildActor(figure, *monster.rig, kMonsterOrder);
  figure.SetLayer(G::MonsterLayer)
      .Add<CircleCollider>(kMonsterRadius)
      .SetOffset(-monster.offset)
      .SetFriction(0);

  if (monster.type == kPivotMonster) {
    creature::AddMonsterAnimator(actor);
    figure.Add<BigMonsterAnimMashineController>();
    return;
  }
  root.Add<RigidBody>().SetKinematic(true).SetFreezeRotation(true);
  // A pot takes it long before this; one that is wedged on a rim must not stay there for ever.
  creature::AddMonsterAnimator(actor, [&bubble] { bubble.BallComeplete(); });
  auto& controller = figure.Add<MonsterAnimMashineController>(monster.type);
  controller.monsterVisible = false;
  figure.Add<Visibility>(Vec2{110, 110},
                         [&controller](bool visible) { controller.monsterVisible = visible; });
}

/// It reaches the goal icon at half its size.
void BuildFlyingMonster(Object& root, const Monster& monster) {
  const float scale = 2 * monster.scale_at_goal;
  root.SetScale(scale).SetSortLayer(kSortFlyers);
  PlaySound("move_to_end");
  Object& figure = root.AddChild("monster", monster.offset / scale).SetScale(1 / scale);
  figure.Add<Animation>(creature::Reel(BuildActor(figure, *monster.rig)).Loop());
}

void BuildFreedAnimal(Object& root, const Animal& animal) {
  root.SetSortLayer(kSortFlyers);
  // The cage flies apart.
  const float reach = 90 + 14 * static_cast<float>(animal.cells);
  fx::AddLayers(
      root.AddChild("cage", animal.offset),
      {fx::Swell("rays", 2 * reach, 0.6f, fx::kCream),
       fx::Debris("confetti", 10 + animal.cells, 5 * reach, 30, {fx::kYellow, fx::kOrange})});
  Object& figure = root.AddChild("animal", animal.offset).SetScale(animal.caged_scale);
  figure.Add<Animation>(creature::Rejoice(BuildActor(figure, *animal.rig)).Loop());
  ScaleTo(figure, animal.freed_scale, 0.35f).SetEase(Ease::kOutBack);
  LocalMoveTo(figure, {0, 0}, 1.2f).SetEase(Ease::kInCubic);
}

/// A mark that leaves the chick for `target` and fades.
void AddFlyingMark(Object& root, const char* picture, Vec2 target) {
  Object& mark = AddSprite(root, "mark", picture, {0, 50}).object();
  LocalMoveTo(mark, target, 0.8f);
  FadeTo(mark, 0, 0.3f).SetDelay(0.5f);
}

void BuildChickHeart(Object& root) {
  root.SetSortLayer(kSortEffects).DestroyAfter(1);
  AddFlyingMark(root, "figures/marks/heart", {8, 110});
}

void BuildChickBurst(Object& root) {
  root.SetSortLayer(kSortEffects);
  for (const float degrees : {10.f, 50.f, 90.f, 130.f, 170.f}) {
    AddFlyingMark(root, "figures/marks/spark", Vec2{0, 40} + Direction(degrees) * 64.0f);
  }
}

}  // namespace

Object& AddCagedAnimal(Object& bubble, int cells, int order) {
  const Animal& animal = *std::ranges::find(kAnimals, cells, &Animal::cells);
  Object& figure = bubble.AddChild("animal", animal.offset).SetScale(animal.caged_scale);
  figure.Add<Animation>(creature::Plead(BuildActor(figure, *animal.rig, order)).Loop());
  return figure;
}

void RegisterFigureTemplates() {
  for (const Monster& monster : kMonsters) {
    const std::string path = "Monsters/Ball" + std::to_string(monster.type);
    scene().RegisterTemplate(path, [&monster](Object& root) { BuildMonster(root, monster); });
    scene().RegisterTemplate(path + "_move",
                             [&monster](Object& root) { BuildFlyingMonster(root, monster); });
  }
  for (const Animal& animal : kAnimals) {
    scene().RegisterTemplate(animal.freed_template,
                             [&animal](Object& root) { BuildFreedAnimal(root, animal); });
  }
  scene().RegisterTemplate(std::string(PetChickControl::numberChick), BuildChickHeart);
  scene().RegisterTemplate(std::string(PetChickControl::prefabPar), BuildChickBurst);
}

}  // namespace tavrinel
