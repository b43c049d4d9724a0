/*
 * Builds what ends an attempt: a white flash with a cheer over the falling board, the win panel,
 * the loss panel and the notice that no hearts are left. Showing the flash sets the cheer off, and
 * the cheer hides itself when its clip is over. The win panel is driven by winStarEffect, which
 * gets the three hidden stars and the hidden row of buttons. The panels are kept in the layer, and
 * those for winning and losing in the board's links too, while their buttons run operations of
 * MainLayerManager.
 */
#include "engine/graphics/particles.h"
#include "engine/graphics/shapes.h"
#include "scenes/play/interface_parts.h"
#include "ui/play/readouts.h"
#include "ui/play/win_stars.h"

namespace tavrinel {
namespace {

using kit::Hue;
using Layer = MainLayerManager;

/// Tells of the win while the board falls, well before the win panel comes.
Object& AddCheer(const InterfaceParts& parts) {
  Object& cheer = parts.root.AddChild("cheer", {0, 110}).SetSortLayer(kSortFlyers).SetActive(false);
  Object& sign = cheer.AddChild("sign");
  kit::AddRays(sign, {0, 30}, 340).Get<Sprite>()->SetAdditive();
  // Mirrors one star: the left one stands at -136 and turns by 18, the right one at 136 and turns
  // by -18.
  for (const float side : {-1.0f, 1.0f}) {
    kit::AddPicture(sign, "star", "ui/large/star", {side * 136, 50}, 64)
        .SetLocalRotation(side * -18);
  }
  kit::AddPicture(sign, "fox", "figures/stills/fox_head", {0, 94}, 130)
      .Add<IdleMotion>(Idle{.period = 0.9f, .rock = 6});
  kit::AddPicture(sign, "ribbon", "ui/kit/ribbon", {0, -10}, 420);
  AddLabel(sign, "words", "Level Clear!", kit::GoldText(48), {0, 2});
  // Hung on the cheer and not on the sign, so the sparks keep their size while the clip scales the
  // sign.
  AddSparkBurst(cheer, 150);
  // The sign is absent until 0.15 s, full-sized at 0.6 s, holds until 3.55 s and has shrunk to
  // nothing at 3.9 s. Only then is the object switched off, which also readies it for the next
  // win: turning it on again is what starts it.
  cheer.Add<Animation>(
      Clip(3.9f)
          .Scale("sign",
                 {{0.15f, 0}, {0.6f, 1, Ease::kOutBack}, {3.55f, 1}, {3.9f, 0, Ease::kInBack}})
          .Turn("sign", {{0.15f, -14}, {0.6f, 3}, {1.6f, -2}, {2.6f, 2}, {3.55f, 0}})
          .AtEnd([&cheer] { cheer.SetActive(false); }));
  return cheer;
}

void AddWhiteFlash(const InterfaceParts& parts) {
  Object& flash = parts.root.AddChild("winWhite").SetSortLayer(kSortFlyers).SetActive(false);
  flash.Add<Rectangle>(kWholeScreen, Color{});
  // Rises from 0.3 to its peak of 0.85 within 0.06 s and fades to nothing by 0.3 s, so the flash
  // leaves the board in view after a third of a second.
  flash.Add<Animation>(Clip(0.3f).Fade("", {{0, 0.3f}, {0.06f, 0.85f}, {0.3f, 0}}));
  // AddCheer runs once, here, while the capture is being made, so the cheer already exists,
  // hidden, when the flash is first shown. Each later call of the callback merely switches it on.
  flash.Add<WhenShown>([&cheer = AddCheer(parts)] { cheer.SetActive(true); });
  parts.board.links.winWhitePrefab = flash;
}

void AddConfetti(Object& panel) {
  AddParticles(AddAnchored(panel, "sky", Anchor::kTop, {0, 20}), "confetti",
               {.pictures = {"effects/confetti"},
                .rate = 16,
                .loop = true,
                .life = {5, 7},
                .area = {500, 0},
                .direction = {255, 285},
                .speed = {110, 190},
                .sway = 16,
                .size = {11, 17},
                .rotation = {0, 360},
                .spin = {-160, 160},
                .tumble = {0.6f, 1.6f},
                .colors = {Color::Hex(0xff4d6a), Color::Hex(0xffd22e), Color::Hex(0x5fd84a),
                           Color::Hex(0x3fa4ff), Color::Hex(0xb968ff), Color::Hex(0x35e0cf)},
                .alpha_over_life = {1, 1, 1, 1, 0},
                .order = -1})
      .object()
      .SetSortLayer(kSortPanels);
}

/// An empty star, and on it the hidden gold one that is stamped there.
Object& AddWinStar(Object& panel, const char* name, Vec2 position, float size, float tilt) {
  // The slot stays visible for a star that was not won. The star itself is drawn slightly larger,
  // 99.84 on a slot of 96, so no rim of the empty one shows around it.
  Object& slot = kit::AddPicture(panel, "slot", "ui/large/star_empty", position, size);
  Object& star = slot.SetLocalRotation(tilt).AddChild(name).SetActive(false);
  kit::AddPicture(star, "star", "ui/large/star", {0, 0}, size * 1.04f);
  AddSparkBurst(star, size);
  // The clip moves the inner picture and not the object that is returned, so the sparks beside it
  // are not scaled or faded. The picture drops from 2.4 times its size to 0.88 at 0.18 s, which
  // gives the blow of a stamp, and springs back to 1.
  star.Add<Animation>(
      Clip(0.45f)
          .Scale("star", {{0, 2.4f}, {0.18f, 0.88f, Ease::kInQuad}, {0.45f, 1, Ease::kOutBack}})
          .Turn("star", {{0, -50}, {0.18f, 0}})
          .Fade("star", {{0, 0}, {0.1f, 1}}));
  return star;
}

void AddWinPanel(const InterfaceParts& parts) {
  BoardLinks& links = parts.board.links;
  Object& panel = kit::AddPanel(parts.root, "planwin", {.size = {410, 540}});
  // No heading words are given in the style; the label is handed to ShowLevel, which supplies
  // them. The loss panel does the same.
  panel.Add<ShowLevel>(*panel.Child("heading")->Get<Label>());
  AddConfetti(panel);
  kit::AddRays(panel, {0, 130}, 240);
  auto& stars = panel.Add<winStarEffect>(parts.board);
  // The numbers run from left to right, though the middle star, larger and higher, is built last.
  // Swapping two fields would make the stars appear in the wrong order.
  stars.star1 = AddWinStar(panel, "star1", {-110, 136}, 96, 14);
  stars.star3 = AddWinStar(panel, "star3", {110, 136}, 96, -14);
  stars.star2 = AddWinStar(panel, "star2", {0, 156}, 118, 0);
  AddLabel(panel, "praise", "Well done!", kit::GoldText(42), {0, 58});

  kit::AddPicture(panel, "fox", "figures/stills/fox_cheer", {-98, -58}, 168)
      .Add<IdleMotion>(Idle{.period = 0.9f, .drift = {0, 3}, .rock = 2});
  Object& score = kit::AddInset(panel, "score", {84, -22}, {176, 78});
  AddLabel(score, "words", "Score", kit::BodyText(20), {0, 20});
  // The "0" is a placeholder. The score and the reward are written later through the two links, so
  // the labels themselves carry no rule about either.
  links.winTotalScore = AddLabel(score, "winTotalScore", "0", kit::OutlinedText(34, 150), {0, -11});
  Object& prize = kit::AddInset(panel, "prize", {84, -98}, {176, 60});
  kit::AddIcon(prize, "coin", {-40, 1}, 42);
  AddLabel(prize, "plus", "+", kit::GoldText(30), {-4, 1});
  links.winReward = AddLabel(prize, "winReward", "0", kit::LeftAligned(kit::GoldText(34)), {8, 1});

  // Hidden at first and handed to winStarEffect below, so that the buttons need not be there while
  // the stars are still being counted. SpringsIn returns the same object, now with a Popup.
  Object& buttons = SpringsIn(panel.AddChild("BottomButton", {0, -190}).SetActive(false));
  kit::AddIconButton(buttons, "back", {-134, 0}, "map", Hue::kBlue, parts.Call(&Layer::gameback),
                     68);
  kit::AddTextButton(buttons, "next", {0, 0}, {.text = "Next", .icon = "next", .size = {184, 72}},
                     parts.Call(&Layer::gamenext));
  // This button replays the level through gameDealyNext, while "Next" runs gamenext; the names are
  // close and easily swapped.
  kit::AddIconButton(buttons, "replay", {134, 0}, "retry", Hue::kOrange,
                     parts.Call(&Layer::gameDealyNext), 68);
  // Hangs on the panel's lower edge: -190 for the row and -82 within it make -272, and the panel
  // ends at -270.
  kit::AddTextButton(buttons, "share", {0, -82}, {"Share", Hue::kBlue, "share", 0, {150, 48}},
                     parts.Call(&Layer::ShareButton));
  stars.BottomButton = buttons;
  parts.layer.planwin = links.planwin = panel;
}

void AddLossPanel(const InterfaceParts& parts) {
  Layer& layer = parts.layer;
  Object& panel = kit::AddPanel(parts.root, "planlose", {.size = {400, 460}});
  panel.Add<ShowLevel>(*panel.Child("heading")->Get<Label>());
  kit::AddPicture(panel, "fox", "figures/stills/fox_sad", {-22, 76}, 220)
      .Add<IdleMotion>(Idle{.period = 2.8f, .swell = 0.015f});
  kit::AddPicture(panel, "heart", "ui/large/heart_broken", {116, 122}, 76)
      .Add<IdleMotion>(Idle{.period = 2.2f, .drift = {0, 4}, .rock = 6});
  AddLabel(panel, "verdict", "Level failed", kit::OutlinedText(38), {0, -42});
  AddLabel(panel, "words", "Chin up, and have another go!", kit::BodyText(22), {0, -82});
  kit::AddIconButton(panel, "back", {-118, -150}, "map", Hue::kBlue,
                     parts.Call(&Layer::gameFaildBack), 68);
  kit::AddTextButton(panel, "retry", {42, -150}, {"Try again", Hue::kGreen, "retry", 0, {224, 70}},
                     parts.Call(&Layer::gameLoseAgain));
  // FreeBoostStart sits on the panel and is given the button, so it does not depend on the button
  // being active. The button has its own operation, gameLoseReward, apart from the plain retry.
  // Its top is at -268 + 30 = -238, eight below the panel's edge at -230.
  panel.Add<FreeBoostStart>(kit::AddTextButton(
      panel, "video", {0, -268}, {"Retry with a free booster", Hue::kOrange, "video", 0, {370, 60}},
      parts.Call(&Layer::gameLoseReward)));
  layer.planlose = parts.board.links.planlose = panel;
}

void AddNoHeartPanel(const InterfaceParts& parts) {
  Object& panel = kit::AddPanel(parts.root, "plan_nolife",
                                {.heading = "Out of Hearts", .size = {400, 420}, .dimmed = true});
  kit::AddIllustration(panel, "ui/large/heart_broken", {0, 72}, 130);
  // The ten minutes are part of the text and are not read from any value, so a change in how fast
  // hearts return has to be made here too.
  AddLabel(panel, "words", "Take a little rest. A new heart grows every ten minutes.",
           kit::BodyText(25, 320), {0, -44});
  kit::AddTextButton(panel, "ok", {0, -134}, {"To the map", Hue::kGreen, "map", 0, {240, 64}},
                     parts.Call(&Layer::NoLifeOk));
  parts.layer.plan_nolife = panel;
}

}  // namespace

void BuildResultPanels(const InterfaceParts& parts) {
  // The flash and its cheer are for a win, as is the next panel; the other two are independent of
  // them and of each other.
  AddWhiteFlash(parts);
  AddWinPanel(parts);
  AddLossPanel(parts);
  AddNoHeartPanel(parts);
}

}  // namespace tavrinel
