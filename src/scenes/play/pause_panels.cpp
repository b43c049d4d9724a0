/*
 * Builds what the player meets on stopping play: a drawer that slides in from above, the question
 * before leaving, a panel about friends and a sheet with a message to copy. The drawer's buttons
 * run operations of MainLayerManager, and through its exit and friends buttons the way leads on to
 * the other panels. The layer keeps the parts it has to show, hide or repaint later. Sort layers
 * settle what covers what: the friends panel lies one above kSortPanels, the share sheet two and
 * the exit prompt twenty.
 */
#include "scenes/play/interface_parts.h"
#include "ui/play/readouts.h"
#include "ui/play/share_sheet.h"
#include "ui/popup.h"

namespace tavrinel {
namespace {

using kit::Hue;
using Layer = MainLayerManager;

void AddDrawer(const InterfaceParts& parts) {
  // The height at which the holder is parked above the middle. The clips move the drawer by the
  // same distance relative to it, so 830 - 830 puts the open drawer at height 0. Changing the
  // value here shifts both alike.
  constexpr float kAway = 830;
  Layer& layer = parts.layer;
  // A drawer on its way out takes no more orders.
  const auto call = [&layer](void (Layer::*operation)()) -> kit::Action {
    // The state is asked at the moment of the press, not when the button is built. The operation
    // is copied, but the layer is held by reference and has to outlive the buttons.
    return [&layer, operation] {
      if (layer.drawer_open()) (layer.*operation)();
    };
  };

  Object& holder = parts.root.AddChild("SetButton", {0, kAway});
  // It has to be a moving panel: an ordinary one carries a Popup, and here the clips below are to
  // be what brings the drawer in and out.
  Object& drawer = AddMovingPanel(holder, "drawer", {.heading = "Paused", .size = {350, 520}});
  kit::AddPicture(drawer, "fox", "figures/stills/fox_sleep", {0, 142}, 140)
      .Add<IdleMotion>(Idle{.period = 3, .swell = 0.02f});
  kit::AddTextButton(drawer, "continue", {0, 32}, {"Continue", Hue::kGreen, "play", 0, {250, 64}},
                     call(&Layer::gamesetcontinue));
  kit::AddTextButton(drawer, "restart", {0, -38}, {"Restart", Hue::kOrange, "retry", 0, {250, 58}},
                     call(&Layer::gamePauseAgain));
  kit::AddTextButton(drawer, "exit", {0, -104}, {"Leave", Hue::kRed, "map", 0, {250, 58}},
                     call(&Layer::gameexit));

  // The one name serves as both the object's name and the icon's. The icon's sprite is returned so
  // that the layer can change the picture later; the friends button needs no such change, and its
  // result is dropped.
  const auto round_button = [&](const char* name, float x, void (Layer::*operation)()) {
    return kit::AddIconButton(drawer, name, {x, -182}, name, Hue::kBlue, call(operation), 66)
        .Child("icon")
        ->Get<Sprite>();
  };
  layer.imageMusic = round_button("music", -88, &Layer::ToggleMusic);
  layer.imageSound = round_button("sound", 0, &Layer::ToggleSound);
  round_button("friends", 88, &Layer::OpenFBLayer);
  // The order within the pair matters: the picture for sound on comes first, the one for sound off
  // second. The same holds for the next line.
  layer.music_image = {"ui/icons/music", "ui/play/music_off"};
  layer.sound_image = {"ui/icons/sound", "ui/play/sound_off"};
  // Its action is handed over as it is, not through call, so the drawer_open() check does not
  // apply to it. The button hangs under the drawer: its top is at -298 + 28 = -270, ten below the
  // drawer's edge at -260.
  layer.Lumbra_recom =
      kit::AddTextButton(drawer, "Lumbra_recom", {0, -298},
                         {"More fun", Hue::kBlue, "gamepad", 0, {220, 56}}, Layer::LumbraRecom);

  // The animation sits on the holder because its tracks name "drawer" as a child. Opening shows
  // the drawer at once, overshoots to -848, which is 18 below its place, and settles at 0.4 s.
  // Closing hides it at 0.22 s, just as it is back at the top, so it stays visible for the whole
  // way. The clip names are the handles for playing them and must match what the layer asks for.
  layer.SetButtonAni =
      holder.Add<Animation>()
          .AddClip(
              "ButtonPlaySet",
              Clip(0.4f)
                  .Show("drawer", {{0, true}})
                  .MoveY("drawer", {{0, 0}, {0.27f, -kAway - 18, Ease::kOutCubic}, {0.4f, -kAway}}))
          .AddClip("ButtonPlayBack",
                   Clip(0.22f)
                       .Show("drawer", {{0, true}, {0.22f, false}})
                       .MoveY("drawer", {{0, -kAway}, {0.22f, 0, Ease::kInQuad}}));
}

// Closing the panel and pressing "Stay" run the same operation, gameexitcontinue, so both ways of
// staying have the same effect.
void AddExitPrompt(const InterfaceParts& parts) {
  Layer& layer = parts.layer;
  Object& panel = kit::AddPanel(parts.root, "planquit",
                                {.heading = "Leave the Level?",
                                 .size = {400, 420},
                                 .on_close = parts.Call(&Layer::gameexitcontinue),
                                 .sort_layer = kSortPanels + 20});
  // No dimmer of its own: the back key opens it over the bare board, the drawer's exit over the
  // dimmed one. It takes every press all the same.
  const auto prompt = [&](const char* name, const char* picture, const char* words) -> Object& {
    // The two pages share one place in the panel and differ in picture and words. The layer gets
    // both and should have one of them active at a time, depending on whether the attempt has cost
    // a heart.
    Object& page = panel.AddChild(name);
    kit::AddIllustration(page, picture, {0, 72}, 130);
    AddLabel(page, "words", words, kit::BodyText(25, 320), {0, -44});
    return page;
  };
  layer.quit_prompt = prompt("quit_prompt", "ui/large/heart_broken",
                             "If you leave now, you lose the heart you have spent.");
  layer.quit_prompt2 = prompt("quit_prompt2", "ui/large/heart",
                              "This attempt has taken no heart, so leaving costs none.");
  kit::AddTextButton(panel, "leave", {-86, -134},
                     {.text = "Leave", .hue = Hue::kRed, .size = {160, 64}},
                     parts.Call(&Layer::gameExitBack));
  kit::AddTextButton(panel, "stay", {86, -134}, {.text = "Stay", .size = {160, 64}},
                     parts.Call(&Layer::gameexitcontinue));
  layer.planquit = panel;
}

void AddSocialPanel(const InterfaceParts& parts) {
  Object& panel = kit::AddPanel(parts.root, "faceBookPanel",
                                {.heading = "Friends",
                                 .size = {400, 520},
                                 .on_close = parts.Call(&Layer::CloseFBLayer),
                                 .dimmed = true,
                                 .sort_layer = kSortPanels + 1});
  kit::AddIllustration(panel, "ui/large/friends", {0, 90}, 190);
  AddLabel(panel, "words", "Dare your friends to beat your score!", kit::BodyText(28, 300),
           {0, -70});
  kit::AddTextButton(panel, "share", {0, -176}, {"Share", Hue::kBlue, "share"},
                     [&layer = parts.layer] {
                       // The order counts: the friends panel is told to close before sharing
                       // begins.
                       layer.CloseFBLayer();
                       layer.ShareButton();
                     });
  parts.layer.faceBookPanel = panel;
}

void AddShareSheet(const InterfaceParts& parts) {
  // The closing action reads layer.share_sheet when it runs. That link is set at the end of this
  // function, so it must not be called before then.
  Object& panel = kit::AddPanel(
      parts.root, "share sheet",
      {.size = {400, 330},
       .on_close = [&layer = parts.layer] { Layer::Close_panel(layer.share_sheet->object()); },
       .dimmed = true,
       .sort_layer = kSortPanels + 2});
  auto& sheet = panel.Add<ShareSheet>();
  // The style gives no heading words, yet the label is there to be found; the sheet takes it over
  // as its title. This relies on kit::AddPanel making the "heading" child even without words.
  sheet.title_label = panel.Child("heading")->Get<Label>();
  Object& card = kit::AddCard(panel, "card", {0, 36}, {336, 132});
  kit::AddPicture(card, "fox", "figures/stills/fox_head", {-116, 0}, 80);
  // This label and the message below start blank and are handed to the sheet, which needs both
  // before it is first filled.
  sheet.subject_label =
      AddLabel(card, "subject", "", kit::LeftAligned(kit::GoldText(26)), {-66, 36});
  sheet.text_label =
      AddLabel(card, "message", "", kit::LeftAligned(kit::BodyText(19, 220)), {-66, -16});
  // Holds the sheet by reference. The sheet is a component of the panel that the button hangs on,
  // so the two go together.
  kit::AddTextButton(panel, "copy", {0, -86}, {.text = "Copy", .size = {170, 64}},
                     [&sheet] { sheet.Copy(); });
  // The tick stands to the right of the button, whose edge is at 85. It gets a Popup of its own,
  // apart from the panel's, and is handed to the sheet, so that it can appear after a copy.
  sheet.copied = SpringsIn(panel.AddChild("copied", {128, -80}));
  kit::AddIcon(*sheet.copied, "tick", {0, 8}, 38);
  AddLabel(*sheet.copied, "words", "Copied", kit::BodyText(18), {0, -22});
  parts.layer.share_sheet = sheet;
}

}  // namespace

void BuildPausePanels(const InterfaceParts& parts) {
  AddDrawer(parts);
  AddExitPrompt(parts);
  AddSocialPanel(parts);
  AddShareSheet(parts);
}

}  // namespace tavrinel
