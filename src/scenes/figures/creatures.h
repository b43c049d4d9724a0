#pragma once

#include "engine/motion/animator.h"
#include "scenes/figures/act.h"

/// The round sitting figures, about 115 across with their origin in the middle: the monsters and
/// the animals that wait in cages.
namespace tavrinel::creature {

extern const Rig kDragon;
extern const Rig kLion;
extern const Rig kBear;
extern const Rig kBigMonster;

extern const Rig kBunny;
extern const Rig kPuppy;
extern const Rig kPanda;

/// Gives a monster a state for each value of "anim_tag".
Animator& AddMonsterAnimator(
    const Actor& monster, std::function<void()> after_death = [] {});

/// A beaten monster sees stars.
Act Reel(const Actor& monster);

/// An animal pines and calls for help, and rejoices when it is free.
Act Plead(const Actor& animal);
Act Rejoice(const Actor& animal);

}  // namespace tavrinel::creature
