/*
 * Builds the round figures from tables of bones and writes the clips that they play. Each act
 * function lays keys for many joints along one clip and returns an Act, from which the caller
 * takes a looping clip or one that ends in a call. AddMonsterAnimator turns the monsters' acts
 * into states chosen by "anim_tag" and "falling", while Plead and Rejoice are looped by the code
 * that builds the animal. An Act refers to its Actor without owning it, so the Actor must last
 * until the clip has been taken.
 */
#include "scenes/figures/creatures.h"

#include "board/pieces/monsters.h"
#include "engine/core/random.h"

namespace tavrinel::creature {
namespace {

using namespace joint;

// kFigure sits 50 below the root's origin, so acts that turn or stretch it pivot on the seat and
// not on the middle of the figure.
constexpr Bone kSeat{kFigure, nullptr, {0, -50}};

// kBody has no picture here and kTorso carries it, whereas the bear has its picture on kBody
// itself. The acts below name kBody for either layout and never kTorso.
constexpr Bone kDragonBones[] = {
    kSeat,
    {kBody},
    {kWings, "wing", {22, 29}, Bone::kPair},
    {kTail, "tail", {24, 8}},
    {kTorso, "body"},
    {kHead, nullptr, {0, 33}},
    {kEars, "ear", {39, 40}, Bone::kPair},
    {kFace, "head"},
    {kEyes, "eyes_open", {0, 38}},
    {kMouth, "mouth_smile", {0, 14}},
    {kArms, "arm", {28, 27}, Bone::kPair, 24},
    {kLegs, "leg", {24, 8}, Bone::kPair, -20},
};

// The one table with a mane, so the kMane calls in Rest and Tremble take effect only here.
constexpr Bone kLionBones[] = {
    kSeat,
    {kBody},
    {kTail, "tail", {26, 10}},
    {kTorso, "body"},
    {kHead, nullptr, {0, 33}},
    {kMane, "mane", {0, 30}},
    {kEars, "ear", {27, 50}, Bone::kPair},
    {kFace, "head"},
    {kEyes, "eyes_open", {0, 33}},
    {kMouth, "mouth_smile", {0, 13}},
    {kArms, "arm", {26, 26}, Bone::kPair, 24},
    {kLegs, "leg", {23, 8}, Bone::kPair, -20},
};

constexpr Bone kBearBones[] = {
    kSeat,
    {kBody, "body"},
    {kHead, nullptr, {0, 33}},
    {kEars, "ear", {29, 54}, Bone::kPair},
    {kFace, "head"},
    {kEyes, "eyes_open", {0, 36}},
    {kMouth, "mouth_smile", {0, 14}},
    {kArms, "arm", {29, 28}, Bone::kPair, 24},
    {kLegs, "leg", {24, 8}, Bone::kPair, -20},
};

// All head, with horns for ears.
constexpr Bone kBigMonsterBones[] = {
    kSeat,
    {kLegs, "leg", {23, 5}, Bone::kPair, -24},
    {kBody},
    {kHead, nullptr, {0, 50}},
    {kEars, "ear", {28, 34}, Bone::kPair},
    {kFace, "head"},
    {kEyes, "eyes_open", {0, 11}},
    {kMouth, "mouth_smile", {0, -15}},
    {kArms, "arm", {44, 38}, Bone::kPair, 20},
};

// The animals start with sad pictures. Plead keeps the eyes that way by passing "sad" to Blink,
// whose default is "open".
constexpr Bone kBunnyBones[] = {
    kSeat,
    {kBody, "body"},
    {kHead, nullptr, {0, 30}},
    {kEars, "ear", {19, 58}, Bone::kPair, -14},
    {kFace, "head"},
    {kEyes, "eyes_sad", {0, 34}},
    {kMouth, "mouth_frown", {0, 13}},
    {kArms, "arm", {28, 25}, Bone::kPair, 20},
    {kLegs, "leg", {23, 8}, Bone::kPair, -22},
};

// The head's picture is on kHead itself, with no kFace. This is the only animal with a tail, so
// the kTail calls in Plead and Rejoice move nothing on the other two.
constexpr Bone kPuppyBones[] = {
    kSeat,
    {kBody},
    {kTail, "tail", {28, 12}},
    {kTorso, "body"},
    {kHead, "head", {0, 33}},
    {kEyes, "eyes_sad", {0, 37}},
    {kMouth, "mouth_frown", {0, 13}},
    {kEars, "ear", {32, 60}, Bone::kPair},
    {kArms, "arm", {28, 26}, Bone::kPair, 20},
    {kLegs, "leg", {24, 8}, Bone::kPair, -20},
};

constexpr Bone kPandaBones[] = {
    kSeat,
    {kBody, "body"},
    {kHead, nullptr, {0, 33}},
    {kEars, "ear", {30, 54}, Bone::kPair},
    {kFace, "head"},
    {kEyes, "eyes_sad", {0, 34}},
    {kMouth, "mouth_frown", {0, 12}},
    {kArms, "arm", {30, 27}, Bone::kPair, 20},
    {kLegs, "leg", {25, 8}, Bone::kPair, -22},
};

Act Rest(const Actor& monster) {
  // Each keeps its own time, so that a row of them does not blink as one.
  const float seconds = looks_rng().Between(2.6f, 3.6f);
  // Beats end at the drawn length, because a fixed end would leave a swing cut short or idle where
  // the loop starts over. The draw is made once per clip, so a monster keeps its pace from loop to
  // loop.
  const Beat whole{0, seconds};
  return Act(monster, seconds)
      .Breathe(2, 1.2f)
      .Blink(seconds * 0.6f)
      .Turn(kHead, Swing(whole, 3))
      .Turn(kMane, Swing(whole, -3))
      .TurnBoth(kArms, Pulse({0, seconds, 2}, 8))
      .TurnBoth(kLegs, Swing(whole, 6))
      .TurnBoth(kWings, Swing({0, seconds, 3}, 9))
      .Turn(kTail, Swing({0, seconds, 2}, 10));
}

Act Fidget(const Actor& monster) {
  // Four taps of 0.25 seconds. The right leg's turn and lift share the beat, so that the foot
  // rises with each turn.
  const Beat taps{0, 1, 4};
  return Act(monster, 1)
      .Face("cross", "frown")
      .Turn(kHead, Hold(0.18f, 0.8f, 9))
      .TurnBoth(kArms, Hold(0.18f, 0.8f, -92))
      .TurnRight(kLegs, Pulse(taps, -30))
      .MoveY(Right(kLegs), Pulse(taps, 5))
      .Turn(kTail, Swing(taps, 16))
      .Mark("puff", {0.2f, 1}, {36, 44}, {58, 70}, 0.9f);
}

Act Tease(const Actor& monster) {
  // The waggles keep clear of both ends of the clip, because SwingAbout needs time to raise the
  // arms from rest to 112 and to lower them again. The mouth's Pulse is given a rest of 1, since
  // Stretch takes factors and the default of 0 would flatten it.
  const Beat waggles{0.18f, 0.8f, 3};
  return Act(monster, 1)
      .Face("wink", "tongue")
      .Turn(kBody, Swing({0, 1, 2}, 7))
      .Turn(kHead, Swing({0, 1, 2}, 7))
      .Stretch(kMouth, Pulse({0, 1, 5}, 1.3f, 1))
      .TurnBoth(kArms, SwingAbout(waggles, 20, 112))
      .TurnBoth(kEars, Swing(waggles, 12))
      .TurnBoth(kWings, Swing(waggles, 16));
}

Act Bounce(const Actor& monster) {
  const Beat hops{0, 1, 2};
  return Act(monster, 1)
      .Face("happy", "grin")
      .Hop(hops, 14)
      .TurnBoth(kArms, Pulse(hops, 70))
      .TurnBoth(kLegs, Pulse(hops, -24))
      .TurnBoth(kWings, Swing({0, 1, 4}, 22))
      .Turn(kTail, Swing(hops, 18))
      .Mark("note", {0.1f, 1}, {42, 34}, {60, 76}, 0.9f);
}

Act Flutter(const Actor& dragon) {
  // Six flaps a second keep the dragon up while SwingAbout holds it 22 high and bobs it by 3, that
  // is between 19 and 25.
  const Beat flaps{0, 1, 6};
  return Act(dragon, 1)
      .Face("happy", "grin")
      .MoveY(kFigure, SwingAbout({0.25f, 0.75f, 2}, 3, 22))
      .TurnBoth(kWings, Swing(flaps, 38))
      .TurnBoth(kLegs, Hold(0.2f, 0.8f, 26))
      .Turn(kTail, Swing({0, 1, 2}, 24))
      .Mark("puff", {0.1f, 0.9f, 2}, {-30, -40}, {-62, -52}, 0.7f)
      .Mark("spark", {0.2f, 1}, {40, 40}, {62, 80});
}

// The tracks share their timing: a crouch to 0.86 at 0.2 seconds, the open mouth at 0.25, full
// height at 0.32. Shift one alone and the mouth no longer opens as the body rears up.
Act Roar(const Actor& lion) {
  return Act(lion, 1)
      .Eyes({{0, "cross"}, {0.25f, "shut"}, {0.85f, "happy"}})
      .Mouth({{0, "frown"}, {0.25f, "laugh"}, {0.85f, "grin"}})
      .Stretch(kFigure, {{0, 1}, {0.2f, 0.86f}, {0.32f, 1.14f}, {0.8f, 1.1f}, {1, 1}})
      .Stretch(kMouth, {{0, 1}, {0.32f, 1.35f}, {0.8f, 1.35f}, {1, 1}})
      .Turn(kMane, Swing({0.25f, 0.85f, 6}, 9))
      .TurnBoth(kArms, Hold(0.3f, 0.8f, 100))
      .Turn(kTail, Hold(0.3f, 0.8f, 28))
      .Mark("spark", {0.25f, 0.85f, 2}, {44, 20}, {78, 34})
      .Mark("spark", {0.25f, 0.85f, 2}, {-44, 20}, {-78, 34});
}

Act DrumBelly(const Actor& bear) {
  // The arms get opposite reaches about the same -50, so they pat in turn: when the left is at -20
  // the right is at -80.
  const Beat pats{0.18f, 0.82f, 3};
  return Act(bear, 1)
      .Face("happy", "grin")
      .Turn(kFigure, Swing({0, 1}, 9))
      .Stretch(kBody, Pulse(pats, 0.93f, 1))
      .TurnLeft(kArms, SwingAbout(pats, 30, -50))
      .TurnRight(kArms, SwingAbout(pats, -30, -50))
      .TurnBoth(kEars, Swing(pats, 14))
      .Mark("heart", {0.1f, 1}, {42, 34}, {60, 76}, 0.9f);
}

/// What each does when it is pleased with itself.
Act PartyPiece(const Actor& monster) {
  // Rigs are told apart by address, so an Actor must refer to the constants below; a copy of
  // kDragon would fall through to Bounce, as the big monster does.
  if (&monster.rig == &kDragon) return Flutter(monster);
  if (&monster.rig == &kLion) return Roar(monster);
  return &monster.rig == &kBear ? DrumBelly(monster) : Bounce(monster);
}

Act Plummet(const Actor& monster) {
  // The arms use Swing and not SwingAbout, so they stay up between 101 and 149 from the first
  // frame to the last and do not drop to rest at each loop.
  const Beat flails{0, 0.5f, 2};
  return Act(monster, 0.5f)
      .Face("wide", "wail")
      .Stretch(kFigure, {{0, 1.1f}})
      .Turn(kFigure, Swing({0, 0.5f}, 7))
      .TurnBoth(kArms, Swing(flails, 24, 125))
      .TurnLeft(kLegs, Swing(flails, 26))
      .TurnRight(kLegs, Swing(flails, -26))
      .TurnBoth(kWings, Swing({0, 0.5f, 4}, 34))
      .Mark("tear", {0, 0.5f}, {34, 34}, {52, 92})
      .Mark("tear", {0, 0.5f}, {-34, 34}, {-52, 92}, 0.8f);
}

Act Tremble(const Actor& monster) {
  // Ten shivers of 0.1 seconds run through the whole clip, while the figure starts up to 1.16,
  // cowers at 0.92 and is back at 1 for the next loop.
  const Beat shivers{0, 1, 10};
  return Act(monster, 1)
      .Face("wide", "wail")
      .MoveX(kFigure, Swing(shivers, 2.5f))
      .Stretch(kFigure, {{0, 1}, {0.1f, 1.16f}, {0.35f, 0.92f}, {0.85f, 0.92f}, {1, 1}})
      .TurnBoth(kArms, SwingAbout({0.18f, 0.8f, 6}, 6, 135))
      .TurnBoth(kEars, Hold(0.18f, 0.8f, -22))
      .TurnBoth(kWings, Hold(0.18f, 0.8f, -24))
      .Turn(kMane, Swing(shivers, 3))
      .Mark("tear", {0, 1, 2}, {40, 42}, {64, 30})
      .Mark("tear", {0.15f, 0.95f, 2}, {-40, 42}, {-64, 30}, 0.8f);
}

Act Laugh(const Actor& monster) {
  // Body, head and limbs share the five guffaws, so they shake together. The legs get opposite
  // signs, so that they kick in turn.
  const Beat guffaws{0, 1, 5};
  return Act(monster, 1)
      .Face("happy", "laugh")
      .Stretch(kBody, Pulse(guffaws, 1.08f, 1))
      .Turn(kFigure, Swing({0, 1}, 10))
      .MoveY(kHead, Pulse(guffaws, 2.5f))
      .TurnBoth(kArms, Swing(guffaws, 10, -52))
      .TurnLeft(kLegs, Swing(guffaws, 20))
      .TurnRight(kLegs, Swing(guffaws, -20))
      .TurnBoth(kWings, Swing(guffaws, 14))
      .Turn(kTail, Swing(guffaws, 12));
}

}  // namespace

// The header declares these extern, which gives each a single address across the program, as
// PartyPiece needs. Actors refer to them, so they must outlive the figures.
const Rig kDragon{"dragon", kDragonBones};
const Rig kLion{"lion", kLionBones};
const Rig kBear{"bear", kBearBones};
const Rig kBigMonster{"big_monster", kBigMonsterBones};
const Rig kBunny{"bunny", kBunnyBones};
const Rig kPuppy{"puppy", kPuppyBones};
const Rig kPanda{"panda", kPandaBones};

// The Animator goes on the monster's root, and its clips are written here once. Whoever drives it
// sets "anim_tag" to a MonsterMood and "falling" to 0 or 1.
Animator& AddMonsterAnimator(const Actor& monster, std::function<void()> after_death) {
  Animator& animator = monster.root.Add<Animator>();
  const auto add = [&animator](MonsterMood mood, const char* state, Clip clip) {
    animator.AddState(state, std::move(clip));
    auto& way_in = animator.FromAny(state).When("anim_tag", static_cast<int>(mood));
    // Falling overrides the other moods but not death. With "falling" at 1, a scared monster plays
    // "falling" and a dead one plays "dead"; back at 0, the mood's own state can be entered again.
    if (mood != MonsterMood::kDead) way_in.When("falling", 0);
  };
  add(MonsterMood::kIdle, "idle", Rest(monster).Loop());
  add(MonsterMood::kImpatient, "impatient", Fidget(monster).Loop());
  add(MonsterMood::kTongue, "tongue", Tease(monster).Loop());
  add(MonsterMood::kHappyIdle, "happy_idle", PartyPiece(monster).Loop());
  add(MonsterMood::kScared, "scared", Tremble(monster).Loop());
  add(MonsterMood::kHappy, "happy", Laugh(monster).Loop());
  // The one state that does not loop: after_death is called when its 2.4 seconds are over.
  add(MonsterMood::kDead, "dead", Reel(monster).Then(std::move(after_death)));
  animator.AddState("falling", Plummet(monster).Loop());
  // The Unless matches the exception made for kDead above. Without it, a monster that dies in
  // mid-fall would meet the conditions of both states.
  animator.FromAny("falling")
      .When("falling", 1)
      .Unless("anim_tag", static_cast<int>(MonsterMood::kDead));
  return animator;
}

Act Reel(const Actor& monster) {
  // Three rounds of 0.8 seconds and six flails of 0.4 fill the clip exactly, so it can be looped
  // as well as played once. The two stars cross over the head in opposite directions on the same
  // beat.
  const Beat rounds{0, 2.4f, 3};
  const Beat flails{0, 2.4f, 6};
  return Act(monster, 2.4f)
      .Face("dizzy", "wail")
      .Turn(kFigure, Swing(rounds, 9))
      .Turn(kHead, Swing(rounds, 10))
      .TurnLeft(kArms, Swing(flails, 35, 80))
      .TurnRight(kArms, Swing(flails, -35, 80))
      .TurnBoth(kLegs, Swing(flails, 22))
      .TurnBoth(kWings, Swing({0, 2.4f, 12}, 24))
      .Mark("star", rounds, {-40, 58}, {42, 70}, 0.9f)
      .Mark("star", rounds, {40, 54}, {-42, 66}, 0.7f);
}

Act Plead(const Actor& animal) {
  // The wait before the call is drawn for each animal, so that a board of cages does not cry out
  // in chorus.
  const float call = looks_rng().Between(2, 4);
  // The call takes 1.2 seconds and 0.6 of quiet follow. With a wait of 3, the blink comes at 1.5,
  // the mouth opens from 3 to 4.2 and the clip ends at 4.8.
  const float seconds = call + 1.8f;
  return Act(animal, seconds)
      .Breathe(2, 1.4f)
      .Blink(call * 0.5f, "sad")
      .Mouth({{0, "frown"}, {call, "oh"}, {call + 1.2f, "frown"}})
      .Hop({call, call + 1.2f, 3}, 5)
      .Turn(kHead, Swing({0, seconds}, 6))
      .TurnBoth(kArms, SwingAbout({call, call + 1.2f, 3}, 22, 85))
      .TurnBoth(kEars, Swing({0, seconds, 2}, 6))
      .Turn(kTail, Swing({call, call + 1.2f, 4}, 14));
}

Act Rejoice(const Actor& animal) {
  // One sway of 0.6 seconds to two kicks of 0.3, so all joints are back where they started when
  // the loop comes round.
  const Beat cheer{0, 0.6f};
  const Beat kicks{0, 0.6f, 2};
  return Act(animal, 0.6f)
      .Face("happy", "laugh")
      .Stretch(kFigure, Pulse(kicks, 1.07f, 1))
      .Turn(kFigure, Swing(cheer, 8))
      .TurnBoth(kArms, Swing(kicks, 22, 90))
      .TurnBoth(kLegs, Swing(kicks, 20))
      .TurnBoth(kEars, Swing(kicks, 14))
      .Turn(kTail, Swing({0, 0.6f, 3}, 20))
      .Mark("heart", cheer, {44, 30}, {66, 72}, 1.1f);
}

}  // namespace tavrinel::creature
