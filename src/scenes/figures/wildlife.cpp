/*
 * Builds the elephant, bee, owl and chick from tables of bones and gives each an animator and the
 * component that controls it. The clips address joints by the shared paths, so a table must
 * contain the joints that its creature's clips move. Bee and owl differ only in their numbers and
 * routes and go through AddFlyer, while the elephant and the chick change clips on animator
 * parameters.
 */
#include "scenes/figures/wildlife.h"

#include "board/decor/wildlife.h"
#include "board/state/object_names.h"
#include "engine/motion/animator.h"
#include "scenes/figures/act.h"

namespace tavrinel {
namespace {

using namespace joint;

constexpr const char* kTrunk = "figure/body/head/trunk";

// The order of the rows matters twice: parents come before children, and what lies behind comes
// first, as the tail does before the torso and the ears before the face. The head has no picture
// of its own, but turning it carries ears, face, eyes and trunk along.
constexpr Bone kElephantBones[] = {
    {kFigure},
    {kBody},
    {kTail, "tail", {36, 34}},
    {kTorso, "body"},
    {kHead, nullptr, {-16, 42}},
    {kEars, "ear", {20, 22}, Bone::kPair},
    {kFace, "head"},
    {kEyes, "eyes_open", {-2, 22}},
    {kTrunk, "trunk", {-3, 12}},
};

// The single round picture sits on the head joint, which keeps the eyes at the path that the
// shared blinking clips use.
constexpr Bone kBeeBones[] = {
    {kFigure},
    {kBody},
    {kWings, "wing", {-2, 13}, Bone::kPair, -16},
    {kHead, "body"},
    {kEyes, "eyes_open", {12, 2}},
};

constexpr Bone kOwlBones[] = {
    {kFigure},
    {kBody},
    {kWings, "wing", {22, 2}, Bone::kPair},
    {kHead, "body"},
    {kEyes, "eyes_open", {1, 10}},
};

// The feet belong to the figure and not to the body, so they stay planted when the idle clip turns
// the body.
constexpr Bone kChickBones[] = {
    {kFigure, "feet"}, {kBody, nullptr, {0, 6}},      {kWings, "wing", {21, 23}, Bone::kPair},
    {kHead, "body"},   {kEyes, "eyes_open", {0, 31}},
};

constexpr Rig kElephant{"elephant", kElephantBones};
constexpr Rig kBee{"bee", kBeeBones};
constexpr Rig kOwl{"owl", kOwlBones};
constexpr Rig kChick{"chick", kChickBones};

Act Graze(const Actor& elephant, float seconds) {
  // One sway for every two seconds, cut to a whole number: 4 seconds give 2 sways and 10 give 5.
  // The breathing uses the same count and so keeps step.
  const Beat sways{0, seconds, static_cast<int>(seconds / 2)};
  return Act(elephant, seconds)
      .Breathe(sways.times)
      .TurnBoth(kEars, Swing(sways, 7))
      .Turn(kTail, Swing(sways, 18));
}

Act Spray(const Actor& elephant) {
  // All of the spraying falls between 1 and 3 seconds, and the rest of the 10 is plain grazing
  // with a blink at 6. The head turns at 1, before the first drops at 1.2; the second stream
  // trails the first by 0.15.
  const Beat drops{1.2f, 2.7f, 3};
  return Graze(elephant, 10)
      .Turn(kHead, Hold(1, 2.8f, -12))
      .Turn(kTrunk, SwingAbout(drops, 5, -36))
      .Eyes({{0, "open"}, {1, "happy"}, {3, "open"}, {6, "shut"}, {6.15f, "open"}})
      .Mark("tear", drops, {-54, 86}, {-74, 136}, 0.8f)
      .Mark("tear", {1.35f, 2.85f, 3}, {-54, 86}, {-30, 142}, 0.65f);
}

/// A flyer whose object has the scale `scale`, and whose wings beat `flaps` times a second.
Object& AddFlyer(Object& parent, const Rig& rig, Vec2 start, float scale, int flaps,
                 std::string_view blink_state) {
  // Small enough not to be taken for something to shoot at.
  constexpr float kDistanceShrink = 0.52f;
  Object& flyer = parent.AddChild(rig.folder, start).SetScale(scale);
  // Cancels the outer scale, so that the drawn size is always 0.52: at an outer scale of 2 the
  // body gets 0.26. The route's component goes on the outer object and the animator on this inner
  // one.
  Object& body = flyer.AddChild(std::string(names::kFlyerBody)).SetScale(kDistanceShrink / scale);
  const Actor actor = BuildActor(body, rig);
  // Makes a fresh clip for each of the two states, which finish it differently. It lasts one
  // second and the flaps are a whole number, so the wings are back where they began when it loops.
  const auto fly = [&] {
    return Act(actor, 1)
        .TurnBoth(kWings, Swing({0, 1, flaps}, 26))
        .MoveY(kFigure, Swing({0, 1, 2}, -3))
        .Turn(kFigure, Swing({0, 1}, 3, -5));
  };
  Animator& animator = body.Add<Animator>();
  animator.AddState("fly", fly().Loop());
  animator.AddState(std::string(blink_state), fly().Blink(0.2f).Once());
  // Only the way out of the blink is set here; the state's name is supplied by the caller, from
  // the class that flies the route.
  animator.From(blink_state, "fly").AtEnd();
  return flyer;
}

}  // namespace

void AddElephant(Object& parent) {
  Object& elephant = parent.AddChild("elephant", {218, -366}).SetScale(0.6f);
  const Actor actor = BuildActor(elephant, kElephant);
  Animator& animator = elephant.Add<Animator>();
  animator.AddState("graze", Graze(actor, 4).Loop()).AddState("spray", Spray(actor).Loop());
  // No transition leads back, so from then on the 10-second spray clip repeats, with its long
  // stretch of grazing between sprays.
  animator.From("graze", "spray").When("Play", 1);
  elephant.Add<Elephant>();
}

void AddBee(Object& parent) {
  using Points = LoopedFlight::Points;
  // The hive is both the starting place and the last point of the route, which closes the loop
  // without a jump. The owl's roost does the same.
  const Vec2 hive{-450, -250};
  AddFlyer(parent, kBee, hive, TheBeesPath::kScale, 10, TheBeesPath::kBlinkState)
      .Add<TheBeesPath>(
          Points{{-340, -215}, {-260, -235}, {-170, -195}, {-100, -230}},
          Points{{20, -265}, {130, -215}, {260, -245}}, Points{{350, -210}, {450, -235}},
          Points{{260, -190}, {60, -235}, {-130, -185}, {-300, -225}}, Points{{-370, -265}, hive});
}

void AddOwl(Object& parent) {
  using Points = LoopedFlight::Points;
  const Vec2 roost{-470, -90};
  AddFlyer(parent, kOwl, roost, TheowlPath::kScale, 2, TheowlPath::kBlinkState)
      .Add<TheowlPath>(Points{{-200, -130}, {60, -95}, {300, -120}}, Points{{390, -95}, {470, -60}},
                       Points{{220, -40}, {-40, -80}, {-310, -50}}, Points{{-400, -60}, roost});
}

PetChickControl& AddChick(Object& parent) {
  const Vec2 home{300, -503};
  Object& chick = parent.AddChild("chick", home).SetScale(0.85f);
  const Actor actor = BuildActor(chick, kChick);
  Animator& animator = chick.Add<Animator>();
  // The movements take turns within the 3.4 seconds: wings from 0.2 to 0.7, a blink at 1, the body
  // from 1.8 to 3.2.
  animator.AddState("idle", Act(actor, 3.4f)
                                .Breathe(3)
                                .Blink(1)
                                .Turn(kBody, Swing({1.8f, 3.2f}, 12))
                                .TurnBoth(kWings, Pulse({0.2f, 0.7f, 2}, 30))
                                .Loop());
  animator.AddState("chirp", Act(actor, 0.5f)
                                 .Eyes({{0, "happy"}})
                                 .Hop({0, 0.5f}, 24)
                                 .TurnBoth(kWings, Pulse({0, 0.5f, 3}, 85))
                                 .Loop());
  animator.From("idle", "chirp").When("ani_tag", 1);
  animator.From("chirp", "idle").When("ani_tag", 0);
  // The points are positions in the parent, not offsets: with home at (300, -503) the chick goes
  // by (326, -433), (300, -383) and (274, -433) and back home.
  return chick.Add<PetChickControl>(
      animator, std::vector{home + Vec2{26, 70}, home + Vec2{0, 120}, home + Vec2{-26, 70}, home});
}

}  // namespace tavrinel
