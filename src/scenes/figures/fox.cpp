/*
 * Describes the fox as one rig and writes its clips. Build puts a shadow and the figure under a
 * root, and each act takes the resulting Actor and returns an Act whose clip the caller plays
 * once, loops or follows with a call. The acts return by value because their chains work on a
 * temporary or local Act. Within an act the tracks are tied together only by their times, so a
 * landing, a change of face and a mark that belong together have to be moved together.
 */
#include "scenes/figures/fox.h"

#include "engine/graphics/sprite.h"

namespace tavrinel::fox {
namespace {

using namespace joint;

/// Its tail is behind its legs, so it does not hang from the body.
constexpr const char* kBrush = "figure/tail";
// Named because several acts swing it by itself. Hanging from the body, it also follows whatever
// the body does.
constexpr const char* kScarfEnd = "figure/body/scarf_end";

// The tail goes by kBrush here, so acts for the fox must turn that and not kTail. It does not
// follow a turn of kBody and needs a track of its own, as in Dance.
constexpr Bone kBones[] = {
    {kFigure},
    {kBrush, "tail", {-18, 35}, Bone::kSingle, 11},
    {kLegs, "leg", {16, 25}, Bone::kPair},
    {kBody, nullptr, {0, 27}},
    {kTorso, "body"},
    {kScarfEnd, "scarf_end", {-24, 58}},
    {"figure/body/scarf", "scarf", {0, 57}},
    {kHead, nullptr, {0, 66}},
    {kEars, "ear", {37, 80}, Bone::kPair, -14},
    {kFace, "head"},
    {kEyes, "eyes_open", {3, 46}},
    {kMouth, "mouth_smile", {3, 14}},
    {kArms, "arm", {26, 40}, Bone::kPair, 22},
};
// The Actor from Build keeps a reference to this, so it must have static storage.
constexpr Rig kRig{"fox", kBones};

/// Plumps down with the feet stuck out, and gets up again at `end`.
Act& Sit(Act& act, float start, float end) {
  // Hold reaches its value at `start`, so the fox begins to sink earlier and needs time before it,
  // as well as after `end` to rise. MoveX is not mirrored as TurnBoth is, hence -11 and 11 to
  // spread the feet. The Act comes in by reference, so callers need a named one.
  return act.MoveY(kFigure, Hold(start, end, -13))
      .TurnBoth(kLegs, Hold(start, end, 62))
      .MoveY(Left(kLegs), Hold(start, end, 3))
      .MoveY(Right(kLegs), Hold(start, end, 3))
      .MoveX(Left(kLegs), Hold(start, end, -11))
      .MoveX(Right(kLegs), Hold(start, end, 11));
}

}  // namespace

// The shadow is a child of the root and not of kFigure, so it stays on the ground when an act such
// as Hover lifts the figure.
Actor Build(Object& root, int order) {
  AddSprite(root, "shadow", "figures/marks/shadow", {-6, 2}, order);
  return BuildActor(root, kRig, order);
}

// Three bounds of 0.5 seconds carry the fox in from 330 to the left. It is in place at 1.4, just
// before the last landing at 1.5, and waves only from 1.75, once the figure is upright again.
Act Arrive(const Actor& fox) {
  const Beat bounds{0, 1.5f, 3};
  const Beat waves{1.75f, 2.95f, 3};
  return Act(fox, 3.2f)
      .MoveX("", {{0, -330}, {1.4f, 0, Ease::kOutSine}})
      .Hop(bounds, 46)
      .Turn(kFigure, {{0, -10}, {1.1f, -8}, {1.45f, 5}, {1.75f, 0}})
      .TurnBoth(kLegs, Pulse(bounds, 28))
      .TurnBoth(kEars, Swing(bounds, -14))
      .TurnLeft(kArms, Pulse(bounds, 55))
      .TurnRight(kArms, SwingAbout(waves, 20, 92))
      .Turn(kHead, Hold(1.75f, 2.9f, 8))
      .Turn(kBrush, Swing({0, 3.2f, 6}, 12))
      .Turn(kScarfEnd, Swing(bounds, 22))
      .Eyes({{0, "happy"}, {1.45f, "open"}, {2.3f, "wink"}, {2.8f, "open"}})
      .Mouth({{0, "grin"}, {1.75f, "laugh"}, {2.3f, "grin"}, {3, "smile"}});
}

// The wave is over by 1.95 seconds and the rest is quiet, so a loop waves only now and then. The
// blink at 3.2 is keyed by hand, because Blink keeps one look for the rest of the clip and these
// eyes have several.
Act Wave(const Actor& fox) {
  return Act(fox, 4.8f)
      .Breathe(2)
      .Hop({0, 0.6f}, 14)
      .TurnRight(kArms, SwingAbout({0.35f, 1.95f, 4}, 20, 92))
      .TurnLeft(kArms, Pulse({0, 4.8f, 2}, 6))
      .Turn(kHead, Hold(0.45f, 1.9f, 7))
      .TurnRight(kEars, Pulse({3.6f, 4, 2}, -14))
      .Turn(kBrush, Swing({0, 4.8f, 4}, 9))
      .Turn(kScarfEnd, Swing({0, 4.8f, 5}, 9))
      .Eyes({{0, "open"}, {1, "happy"}, {1.8f, "open"}, {3.2f, "shut"}, {3.32f, "open"}})
      .Mouth({{0, "smile"}, {0.25f, "grin"}, {1, "laugh"}, {1.8f, "grin"}, {2.6f, "smile"}});
}

// The eyes shut at 1.35 seconds, while the head swings across from 11 to -7, so the blink covers
// the change of side. The left ear dips during the first look and the right one during the second.
Act StudyBoard(const Actor& fox) {
  return Act(fox, 3)
      .Breathe(1)
      .Turn(kHead, {{0, 0}, {0.4f, 10}, {1.2f, 11}, {1.6f, -7}, {2.5f, -8}, {3, 0}})
      .MoveY(kEyes, Hold(0.35f, 2.5f, 3))
      .TurnRight(kArms, SwingAbout({0.5f, 2.4f, 4}, 5, -138))
      .TurnRight(kLegs, Pulse({0.6f, 2.4f, 5}, 16))
      .TurnLeft(kEars, Hold(0.5f, 1.2f, -20))
      .TurnRight(kEars, Hold(1.7f, 2.4f, -20))
      .Turn(kBrush, Swing({0, 3, 1}, 8))
      .Eyes({{0, "open"}, {0.2f, "up"}, {1.35f, "shut"}, {1.47f, "up"}, {2.6f, "open"}})
      .Mouth({{0, "smile"}, {0.3f, "oh"}, {2.3f, "grin"}, {2.9f, "smile"}});
}

Act Dance(const Actor& fox) {
  // Three bars of about 0.93 seconds against six hops, so two hops to a bar; change one count and
  // the other must follow. The arms swing oppositely about 34, one at 72 when the other is at -4.
  const Beat bars{0, 2.8f, 3};
  return Act(fox, 2.8f)
      .Hop({0, 2.8f, 6}, 6)
      .Turn(kBody, Swing(bars, 8))
      .Turn(kHead, Swing(bars, 6))
      .TurnLeft(kArms, SwingAbout({0.18f, 2.55f, 3}, 38, 34))
      .TurnRight(kArms, SwingAbout({0.18f, 2.55f, 3}, -38, 34))
      .TurnLeft(kLegs, Swing(bars, -12))
      .TurnRight(kLegs, Swing(bars, 12))
      .TurnBoth(kEars, Pulse({0, 2.8f, 6}, -9))
      .Turn(kBrush, Swing(bars, -20))
      .Eyes({{0, "happy"}, {2.65f, "open"}})
      .Mouth({{0, "oh"}, {0.7f, "grin"}, {1.2f, "oh"}, {1.9f, "grin"}, {2.65f, "smile"}})
      .Mark("note", {0.1f, 2.3f, 2}, {76, 150}, {100, 225})
      .Mark("note", {0.6f, 2.8f, 2}, {-72, 165}, {-98, 230}, 0.8f);
}

Act Hover(const Actor& fox) {
  // The wings of this flight are the arms: seven beats of about 0.26 seconds, over before the
  // landing at 2.5. The figure's height, its squash to 0.84, the squeezed eyes and both puffs are
  // all timed to that landing.
  const Beat flight{0.55f, 2.35f, 7};
  return Act(fox, 3)
      .MoveY(kFigure, {{0.45f, 0}, {1.1f, 62}, {1.5f, 50}, {2, 70}, {2.5f, 0, Ease::kInQuad}})
      .Stretch(kFigure, {{0, 1},
                         {0.4f, 0.84f},
                         {0.6f, 1.08f},
                         {1, 1},
                         {2.48f, 1.04f},
                         {2.6f, 0.84f},
                         {2.95f, 1, Ease::kOutBack}})
      .Turn(kFigure, Swing({0.6f, 2.4f, 2}, 5))
      .TurnBoth(kArms, SwingAbout(flight, 34, 58))
      .TurnBoth(kEars, SwingAbout(flight, 14, -26))
      .TurnBoth(kLegs, SwingAbout({0.7f, 2.2f, 3}, 10, -14))
      .Turn(kBrush, SwingAbout(flight, 20, 16))
      .Turn(kScarfEnd, Swing(flight, 24))
      .Eyes({{0, "squeezed"}, {0.9f, "happy"}, {2.1f, "open"}, {2.5f, "squeezed"}, {2.75f, "open"}})
      .Mouth({{0, "smile"}, {0.9f, "laugh"}, {2.1f, "oh"}, {2.7f, "grin"}})
      .Mark("puff", {2.5f, 3}, {30, 8}, {66, 18})
      .Mark("puff", {2.5f, 3}, {-30, 8}, {-66, 18});
}

Act Stand(const Actor& fox) {
  // One slow breath sets the length, and each swing fits it a whole number of times, so the loop
  // has no visible seam.
  const Beat breath{0, 2.4f};
  return Act(fox, 2.4f)
      .Breathe(1)
      .Blink(1.5f)
      .Turn(kHead, Swing(breath, 1.5f))
      .TurnBoth(kArms, Pulse(breath, 6))
      .TurnBoth(kEars, Swing(breath, 2.5f))
      .Turn(kBrush, Swing(breath, 7))
      .Turn(kScarfEnd, Swing({0, 2.4f, 2}, 7));
}

// The sign of `lean` picks the arm that throws. At 1 the right arm goes to 100 and the left to
// -40, and the legs to -6 and 26; at -1 the sides change places. At 0 both arms go up and the hop
// is higher.
Act Throw(const Actor& fox, float lean) {
  // Starts a fifth of the way to the other side as a wind-up, whips past the target and holds it.
  // For 100 degrees: -20 at the start, 100 from 0.14 to 0.38 seconds, 0 at 0.6.
  const auto fling = [](float degrees) -> Keys<float> {
    return {{0, -0.2f * degrees}, {0.14f, degrees, Ease::kOutBack}, {0.38f, degrees}, {0.6f, 0}};
  };
  // The hop's beat begins before the clip does, so the throw opens with the jump already 0.06
  // seconds along.
  return Act(fox, 0.6f)
      .Hop({-0.06f, 0.55f}, lean == 0 ? 26 : 12)
      .Turn(kBody, fling(-11 * lean))
      .Turn(kHead, fling(-6 * lean))
      .TurnLeft(kArms, fling(lean > 0 ? -40 : 100))
      .TurnRight(kArms, fling(lean < 0 ? -40 : 100))
      .TurnLeft(kLegs, fling(10 + 16 * lean))
      .TurnRight(kLegs, fling(10 - 16 * lean))
      .TurnBoth(kEars, Swing({0, 0.6f}, -14))
      .Turn(kBrush, Swing({0, 0.6f}, 18))
      .Eyes({{0, "keen"}, {0.3f, "up"}})
      .Mouth({{0, "laugh"}, {0.4f, "grin"}});
}

Act Marvel(const Actor& fox) {
  return Act(fox, 1.8f)
      .Hop({0, 1.5f, 3}, 24)
      .TurnBoth(kArms, SwingAbout({0.18f, 1.5f, 5}, 22, -82))
      .TurnBoth(kEars, Hold(0.18f, 1.5f, 10))
      .Turn(kBrush, Swing({0, 1.8f, 7}, 15))
      .Stretch(kEyes, Pulse({0, 1.8f, 6}, 1.07f, 1))
      .Face("starry", "laugh")
      .Mark("spark", {0, 1.8f, 3}, {70, 190}, {104, 236}, 1.2f)
      .Mark("spark", {0.2f, 1.8f, 3}, {-66, 190}, {-102, 226})
      .Mark("spark", {0.3f, 1.7f, 2}, {56, 80}, {92, 104}, 0.8f);
}

// The chest fills to 1.06 by 0.3 seconds and sinks to 0.93 by 0.8, when the mouth closes from "oh"
// to a frown; the puff leaves during that breath out.
Act Sigh(const Actor& fox) {
  return Act(fox, 2)
      .Stretch(kBody, {{0, 1}, {0.3f, 1.06f}, {0.8f, 0.93f}, {1.6f, 0.93f}, {2, 1}})
      .Turn(kHead, SwingAbout({0.5f, 1.7f, 2}, 4, -5))
      .TurnBoth(kEars, Hold(0.4f, 1.7f, -44))
      .TurnBoth(kArms, Hold(0.4f, 1.7f, -52))
      .Turn(kBrush, Hold(0.5f, 1.7f, 28))
      .Eyes({{0, "sad"}})
      .Mouth({{0, "oh"}, {0.8f, "frown"}})
      .Mark("puff", {0.4f, 1.2f}, {22, 100}, {70, 84}, 0.8f);
}

Act Doze(const Actor& fox) {
  // The yawn comes first, arms up to 102 at 0.7 seconds, then the fox sits. The head nods off,
  // jerks up at 2.9 and sinks again until it wakes. Both snores repeat every 1.7 seconds, 0.8
  // apart, so they alternate: 1.2, 2, 2.9 and 3.7.
  Act act(fox, 6);
  return Sit(act, 1.1f, 5.6f)
      .Breathe(3, 2)
      .TurnBoth(kArms, {{0, 0}, {0.35f, 96}, {0.7f, 102}, {1.2f, -36}, {5.5f, -36}, {6, 0}})
      .Turn(kHead, {{0, 0},
                    {0.5f, 8},
                    {1.4f, -10},
                    {2.6f, -17},
                    {2.9f, -9},
                    {5.2f, -18},
                    {5.5f, 3, Ease::kOutBack},
                    {6, 0}})
      .TurnBoth(kEars, Hold(1.3f, 5.3f, -24))
      .Turn(kBrush, Swing({0, 6, 2}, 4))
      .Eyes({{0, "squeezed"}, {0.9f, "shut"}, {5.4f, "open"}})
      .Mouth({{0, "wail"}, {0.9f, "oh"}, {5.6f, "smile"}})
      .Mark("snore", {1.2f, 4.6f, 2}, {66, 170}, {104, 240}, 1.2f)
      .Mark("snore", {2, 5.4f, 2}, {66, 170}, {92, 232}, 0.85f);
}

Act Celebrate(const Actor& fox) {
  // Eight leaps of 0.7 seconds. The looks change at 2.1, 3.5 and 4.9, after three, five and seven
  // leaps, so each comes as a new leap starts. The hearts have the same period but start at 0.35,
  // half a leap after the stars.
  const Beat leaps{0, 5.6f, 8};
  return Act(fox, 5.6f)
      .Hop(leaps, 58)
      .Turn(kFigure, Swing({0, 5.6f, 4}, 9))
      .TurnBoth(kArms, Pulse(leaps, 108, 10))
      .TurnBoth(kLegs, Pulse(leaps, 36))
      .TurnBoth(kEars, Swing(leaps, -16))
      .Turn(kBrush, Swing({0, 5.6f, 16}, 16))
      .Turn(kScarfEnd, Swing(leaps, 26))
      .Eyes({{0, "happy"}, {2.1f, "starry"}, {3.5f, "happy"}, {4.9f, "wink"}})
      .Mouth({{0, "laugh"}, {4.9f, "grin"}})
      .Mark("star", leaps, {60, 200}, {116, 290}, 1.3f)
      .Mark("heart", {0.35f, 5.25f, 7}, {-60, 200}, {-112, 284}, 1.3f);
}

Act Cry(const Actor& fox) {
  // Nine sobs of about 0.43 seconds. The last tears start at about 3.34 and 3.54, just before eyes
  // and mouth calm down at 3.6, while the sobs go on to 4.5 and the fox gets up after 4.7.
  const Beat sobs{0.6f, 4.5f, 9};
  Act act(fox, 5);
  return Sit(act, 0.5f, 4.7f)
      .Stretch(kBody, Pulse(sobs, 1.06f, 1))
      .Turn(kHead, Swing({0.6f, 4.5f, 4}, 6))
      .TurnBoth(kEars, Hold(0.35f, 4.7f, -50))
      .TurnBoth(kArms, SwingAbout(sobs, 14, 24))
      .Turn(kBrush, Hold(0.5f, 4.7f, 22))
      .Eyes({{0, "sad"}, {0.6f, "squeezed"}, {3.6f, "sad"}})
      .Mouth({{0, "frown"}, {0.6f, "wail"}, {3.6f, "frown"}})
      .Mark("tear", {0.6f, 3.8f, 7}, {48, 120}, {98, 76}, 1.2f)
      .Mark("tear", {0.8f, 4, 7}, {-42, 120}, {-94, 76}, 1.2f);
}

}  // namespace tavrinel::fox
