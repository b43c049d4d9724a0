/*
 * Builds the objects of the tutorial in the play scene: the layer with the page panel and the
 * gift, a dimmer behind a link of its own, and the hand that shows how to pull the sling. The
 * parts are made first and then handed to PanelGuide, the board's links and the endanim, which are
 * how other code reaches them. The button and the end of the closing clip call back into the
 * guide.
 */
#include "board/play/bubble_manager.h"
#include "board/play/effects.h"
#include "board/state/g.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/graphics/shapes.h"
#include "engine/motion/animation.h"
#include "engine/scene/scene.h"
#include "scenes/effects/layers.h"
#include "scenes/kit/kit.h"
#include "scenes/play/play_scene.h"
#include "ui/play/readouts.h"
#include "ui/tutorial/endanim.h"
#include "ui/tutorial/panel_guide.h"

namespace tavrinel {
namespace {

// Both foxes get the same place and size, so they cover each other if both are active.
Object& AddFox(Object& frame, std::string name, std::string_view picture) {
  Object& fox = kit::AddPicture(frame, std::move(name), picture, {-150, -266}, 156);
  fox.Add<IdleMotion>(Idle{.period = 2.4f, .swell = 0.015f, .rock = 2});
  return fox;
}

/// The panel that every page is laid in, with the fox and the button.
void AddFrame(Object& host, PanelGuide& guide) {
  // The clips below find this panel by the name "page" and drive its scale and opacity themselves,
  // so it does not keep a Popup.
  Object& frame = kit::AddPanel(host, "page", {.size = {436, 600}}).SetActive(true);
  frame.SetLocalPosition({0, 14}).Remove<Popup>();
  guide.frame = frame;
  guide.ImageTwo = AddFox(frame, "ImageTwo", "figures/stills/fox_point");
  guide.ImageThree = AddFox(frame, "ImageThree", "figures/stills/fox_wave");
  // Holding the guide by reference works because it is a component of the host, the parent of this
  // frame.
  kit::AddTextButton(frame, "next", {50, -232}, {.text = "Got it!"},
                     [&guide] { guide.ClickTheYes(); });

  // The first clip opens the page: it is opaque after 0.12 s, while the scale overshoots 1 and
  // settles at 0.3 s. The second closes it in 0.15 s and calls Test only at its end, when the page
  // can no longer be seen.
  guide.aniClick =
      host.Add<Animation>()
          .AddClip("GuideTarger", Clip(0.3f)
                                      .Scale("page", {{0, 0.6f}, {0.3f, 1, Ease::kOutBack}})
                                      .Fade("page", {{0, 0}, {0.12f, 1}})
                                      .Event(0, PanelGuide::playSound))
          .AddClip("GuideTarger1", Clip(0.15f)
                                       .Scale("page", {{0, 1}, {0.15f, 0.8f, Ease::kInQuad}})
                                       .Fade("page", {{0, 1}, {0.15f, 0, Ease::kInQuad}})
                                       .AtEnd([&guide] { guide.Test(); }));
}

/// A rainbow booster rises from an open box. It is in the world, where the launcher is.
Object& AddGift(Object& host) {
  // World space sets it apart from the layer it hangs under, but it still needs the host to be
  // active to appear.
  Object& gift = host.AddChild("panleGive").SetSpace(Space::kWorld).SetActive(false);
  gift.Add<Popup>();
  gift.Add<WhenShown>([] { PlaySound("reward_sound"); });
  AddSprite(gift, "shade", "effects/glow", {0, 130})
      .SetSize({1100, 900})
      .SetColor(Color::Hex(0x1c1030, 0.85f));
  kit::AddRays(gift, {0, 130}, 520);
  AddSprite(gift, "box", "scenery/gift_box", {0, 10});
  AddSprite(gift, "lid", "scenery/gift_lid", {-120, 90}).object().SetLocalRotation(38);
  AddLabel(gift, "text", "A gift for you!", kit::GoldText(68), {0, 290});
  AddParticles(gift, "confetti", fx::Confetti(50, 1300), {0, 130});
  // The scale is on the named holder, so the effect's own template stays as it is.
  InstantiateUnder(templates::ParticleExamples(G::effect_colorboom),
                   gift.AddChild(std::string(names::kGift), {0, 140}).SetScale(1.3f));
  return gift;
}

/// A hand that pulls the pocket down, over and over.
Object& AddFinger(Object& root) {
  Object& finger = root.AddChild("panelFinger", {0, -360}).SetSortLayer(kSortEffects);
  AddSprite(finger, "touch", "effects/ring").SetSize({120, 120});
  // An empty parent for the picture. The clip writes positions that start at {0, 0}, which would
  // wipe out the picture's offset if it moved the picture itself.
  Object& hand = finger.AddChild("hand");
  kit::AddPicture(hand, "picture", "ui/icons/hand", {16, -62}, 120);
  AddLabel(finger, "hint", "Pull down and let go!", kit::OutlinedText(42), {0, 130});
  // One round takes 2 s: the hand presses by 0.35 s as the ring spreads, pulls down from 0.5 to
  // 1.2 s, and lifts from 1.5 s. It is invisible from 1.85 s, so its jump back to the start is not
  // seen.
  finger.Add<Animation>(Clip(2)
                            .Looping()
                            .Fade("hand", {{0, 0}, {0.2f, 1}, {1.6f, 1}, {1.85f, 0}})
                            .Scale("hand", {{0, 1.25f}, {0.35f, 1}, {1.5f, 1}, {1.8f, 1.25f}})
                            .Move("hand", {{0.5f, {0, 0}}, {1.2f, {-14, -70}}})
                            .Scale("touch", {{0.3f, 0.5f}, {0.8f, 1.3f, Ease::kOutCubic}})
                            .Fade("touch", {{0.3f, 0}, {0.35f, 1}, {0.8f, 0}}));
  return finger.SetActive(false);
}

}  // namespace

void BuildTutorial(Object& root, BubbleManager& board) {
  Object& host = kit::AddLayer(root, "PanelGuide", kSortPanels).SetActive(false);
  auto& guide = host.Add<PanelGuide>(board);
  guide.planeGuideBack = kit::AddDimmer(root, "planeGuideBack");
  guide.panleGive = AddGift(host);
  AddFrame(host, guide);

  // A child of the root, not of the host, so it can show while the guide is hidden.
  board.links.panelFinger = AddFinger(root);
  // GameTargetPanel must be linked and carry an endanim before this function is called.
  board.links.GameTargetPanel->Get<endanim>()->panel_guide = host;
}

}  // namespace tavrinel
