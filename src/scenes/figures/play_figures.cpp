/*
 * Populates the play scene with its figures and connects to the board those that it must reach.
 * BuildFigures fills a distant and a near layer, then stores the fox's role and the onlooker in
 * the board's links. The fox's clips are states of the role's animator: parameters and triggers
 * choose the state, and clips call back into the role or the chick. Those callbacks hold
 * references, so both must exist before the states are added and must outlive them.
 */
#include <string>

#include "board/decor/launcher_character.h"
#include "board/decor/wildlife.h"
#include "board/pieces/monsters.h"
#include "board/play/bubble_manager.h"
#include "board/state/g.h"
#include "board/state/sort_layers.h"
#include "engine/graphics/screen.h"
#include "engine/motion/animation.h"
#include "engine/physics/physics.h"
#include "scenes/figures/creatures.h"
#include "scenes/figures/figures.h"
#include "scenes/figures/fox.h"
#include "scenes/figures/wildlife.h"
#include "scenes/play/play_scene.h"

namespace tavrinel {
namespace {

constexpr const char* kIdles[] = {"study", "dance", "hover", "stand"};

/// At the end of its clip, `state` gives way to the idle that has been chosen.
void ThenIdle(Animator& animator, const char* state) {
  // Idle counts from 1 in the order of kIdles, so 1 leads to study and 4 to stand. The last
  // transition does not look at Idle, which gives a value outside that range a way on to stand.
  int number = 0;
  for (const char* idle : kIdles) animator.From(state, idle).When("Idle", ++number).AtEnd();
  animator.From(state, "stand").AtEnd();
}

void AddFoxStates(const Actor& actor, Sprite_Animation& role, PetChickControl& chick) {
  Animator& animator = role.roleControl;
  // The closures are kept in the clips and run after this function has returned, so they copy the
  // member pointer and refer to the role itself rather than to a local.
  const auto call = [&role](void (Sprite_Animation::*event)()) {
    return [&role, event] { (role.*event)(); };
  };
  const auto next_idle = call(&Sprite_Animation::RangeIdle);
  animator.AddState("stand", fox::Stand(actor).Then(next_idle))
      .AddState("study", fox::StudyBoard(actor).Then(next_idle))
      .AddState("dance", fox::Dance(actor).Then(next_idle))
      .AddState("hover", fox::Hover(actor).Then(next_idle))
      .AddState("begin", fox::Arrive(actor).Then(call(&Sprite_Animation::Shoot_Begin_End)))
      .AddState("five", fox::Marvel(actor).Then(call(&Sprite_Animation::Shoot_fivebattle_End)))
      .AddState("sad", fox::Sigh(actor).Then(call(&Sprite_Animation::Shoot_Sad_End)))
      .AddState("sleep", fox::Doze(actor).Then(call(&Sprite_Animation::Shoot_Sleep_End)))
      .AddState("lose", fox::Cry(actor).Then(call(&Sprite_Animation::Shoot_Faild_End)))
      .AddState("win", fox::Celebrate(actor)
                           .Event(0, [&chick] { chick.playPartical(); })
                           .Then(call(&Sprite_Animation::Shoot_Win_End)));

  animator.FromAny("begin").On("Begin").Fade(0);
  animator.FromAny("win").When("GameWin", 1);
  animator.FromAny("lose").When("GameLose", 1);
  animator.FromAny("five").On("FiveShootTrigger");
  animator.FromAny("sad").On("SadTrigger");
  animator.FromAny("sleep").On("SleepTrigger");

  // The direction is both the ShootState to match and the source of the lean: throw_right is 3,
  // which gives a lean of 3 - 2 = 1. StartFire runs 0.1 into the clip, GiveBubble at its end.
  int direction = 0;
  for (const char* state : {"throw_left", "throw_middle", "throw_right"}) {
    ++direction;
    animator.AddState(state, fox::Throw(actor, static_cast<float>(direction - 2))
                                 .Event(0.1f, call(&Sprite_Animation::StartFire))
                                 .Then([&chick] { chick.GiveBubble(); }));
    animator.FromAny(state).On("ShootBall").When("ShootState", direction).Fade(0.06f);
    // The player is busy aiming again, so the fox keeps still for a while.
    animator.From(state, "stand").AtEnd();
  }

  // An idle can follow itself, since its own name is among its targets.
  for (const char* idle : kIdles) ThenIdle(animator, idle);
  for (const char* state : {"begin", "five", "sad", "sleep", "lose", "win"}) {
    ThenIdle(animator, state);
  }
}

Sprite_Animation& AddFox(Object& parent, BubbleManager& board, PetChickControl& chick) {
  Object& cub = parent.AddChild("fox", {-186, -497});
  auto& role = cub.Add<Sprite_Animation>(board);
  AddFoxStates(fox::Build(cub), role, chick);
  return role;
}

/// The big monster, who turns up to see its little friends fall, and the zone that counts them.
Object& AddOnlooker(Object& parent, BubbleManager& board) {
  Object& group = parent.AddChild("monster_54").SetActive(false);

  Object& place = group.AddChild("place", {-338, -462}).SetScale(0.8f);
  // The growth from nothing plays on the place, one level above the object that carries the
  // monster's animator, so the two motions stay apart.
  place.Add<Animation>(Clip(0.5f).Scale("", {{0, 0}, {0.5f, 1, Ease::kOutBack}}));
  Object& figure = place.AddChild("onlooker");
  creature::AddMonsterAnimator(BuildActor(figure, creature::kBigMonster));

  // As a child of the group, the zone is inactive along with the monster until the group is
  // switched on.
  Object& zone = group.AddChild("catching_zone", {0, -470}).SetLayer(G::BorderLayer);
  zone.Add<BoxCollider>(Vec2{kScreenWidth, 80}).SetTrigger(true);
  zone.Add<monsterCollider>(board);
  return group;
}

}  // namespace

Object& AddWavingFox(Object& parent, Vec2 position, int order) {
  Object& cub = parent.AddChild("fox", position);
  cub.Add<Animation>(fox::Wave(fox::Build(cub, order)).Loop());
  return cub;
}

void BuildFigures(Object& root, BubbleManager& board) {
  Object& far = root.AddChild("wildlife").SetSortLayer(kSortDecor);
  AddElephant(far);
  AddOwl(far);
  AddBee(far);

  Object& near = root.AddChild("figures").SetSortLayer(kSortFigures);
  // AddChick runs first, being an argument, so the chick's control exists by the time the fox's
  // clips take a reference to it.
  board.links.sprite_animation = &AddFox(near, board, AddChick(near));
  board.links.monster_54 = &AddOnlooker(near, board);
}

}  // namespace tavrinel
