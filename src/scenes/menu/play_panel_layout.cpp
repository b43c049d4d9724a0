/*
 * Lays out the panel that offers a level, with its stars, goal and Play button, and the notice
 * shown when the level cannot be opened. Pressing Play does not start the level directly: it
 * starts the flight of a heart, and the tweenpath holds the menu link it needs from there. If the
 * level proves unplayable, on_unplayable swaps the panel for the notice. Goal pictures are
 * separate templates, one for each game type, named by the type's number.
 */
#include <array>

#include "board/state/game_type.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shapes.h"
#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_parts.h"
#include "ui/map/play_panel.h"

namespace tavrinel {
namespace {

using namespace kit;

struct Goal {
  GameType type;
  const char* wording;
};

// The numeric value of each type becomes part of a template name and a picture path, so
// renumbering GameType means renaming the pictures. The size is spelled out: with fewer entries
// than 9 the rest would be zero-filled, with a null wording.
constexpr std::array<Goal, 9> kGoals{{
    {kTimed, "Clear the board before time runs out!"},
    {kTopRow, "Clear bubbles from the top row!"},
    {kRescue, "Set the caged animals free!"},
    {kTurningMonster, "Clear the wheel around the monster!"},
    {kBears, "Drop the bears into the pots!"},
    {kCeiling, "Clear the board before it comes down!"},
    {kTurningEnergy, "Free the energy at the wheel's heart!"},
    {kLions, "Drop the lions into the pots!"},
    {kDragons, "Drop the dragons into the pots!"},
}};

Object& AddStar(Object& panel, const char* name, Vec2 position, float size, float degrees) {
  // The empty socket carries the tilt and the full star is its child, so both turn together. The
  // returned star can be hidden while the socket stays visible.
  Object& socket = AddPicture(panel, "socket", "ui/large/star_empty", position, size);
  return AddPicture(socket.SetLocalRotation(degrees), name, "ui/large/star", {0, 0}, size);
}

/// The heart flies from the top bar to the socket on the Play button.
tweenpath& AddPlayButton(Object& panel, MainMenu& menu) {
  constexpr Vec2 kButton{0, -162};
  constexpr Vec2 kSocket{78, 5};
  // This matches the heart icon in the top bar: x is -60 - 62 = -122, and y is 34 below the upper
  // edge. The view is read once, when the panel is built.
  const Vec2 top_bar_heart{-122, screen().view(Space::kInterface).max.y - 34};
  Object& heart = panel.AddChild("flying heart", top_bar_heart).SetActive(false);
  auto& flight = heart.Add<tweenpath>();
  // Order 2 puts the heart above its own trail, which has order 1. The trail lives in world space,
  // so sparkles stay behind as the heart moves on.
  AddIcon(heart, "heart", {0, 0}, 62).Get<Sprite>()->order = 2;
  AddParticles(heart, "trail",
               {.pictures = {"ui/kit/sparkle"},
                .rate = 40,
                .loop = true,
                .life = 0.5f,
                .radius = {0, 14},
                .size = {12, 26},
                .size_over_life = {1, 0},
                .colors = {Color::Hex(0xffb7d5), Color::Hex(0xffffff)},
                .world = true,
                .order = 1});

  Object& button = AddTextButton(panel, "play", kButton, {.text = "Play", .size = {250, 78}},
                                 [&flight] { flight.startMove(); });
  button.Add<IdleMotion>(Idle{.period = 1.3f, .swell = 0.02f});
  button.Child("text")->SetLocalPosition({-22, 5});
  AddIcon(button, "heart", kSocket, 40);
  // A second, slightly larger heart covers the one in the socket once it is switched on. The burst
  // is its child and so stays inactive along with it until then.
  flight.buttonheartobj = AddIcon(button, "heart", kSocket, 44).SetActive(false);
  AddParticles(*flight.buttonheartobj, "burst",
               {.pictures = {"ui/kit/sparkle"},
                .burst = 12,
                .life = 0.6f,
                .even = true,
                .speed = {130, 190},
                .drag = 3,
                .size = {18, 28},
                .size_over_life = {1, 0}});

  // The last point has to be the socket as seen from the panel: (0, -162) + (78, 5) = (78, -157).
  flight.myTween = {{40, 300}, {170, 120}, {160, -60}, kButton + kSocket};
  flight.mainMenu = menu;
  flight.shield = panel.AddChild("flight shield").SetActive(false);
  flight.shield->Add<PressArea>(kWholeScreen);
  return flight;
}

Object& AddUnplayableNotice(MainMenu& menu) {
  // The callback is needed before the panel exists, so it looks the panel up by name when pressed.
  // The name must match the one passed to AddPanel.
  const auto close = [&menu] { menu.Close_panel(*menu.object().Child("UnplayablePanel")); };
  Object& panel =
      AddPanel(menu.object(), "UnplayablePanel", {.heading = "Oh No!", .on_close = close});
  AddIllustration(panel, "figures/stills/fox_sad", {0, 78}, 180);
  AddLabel(panel, "text", "This level cannot be opened. You have kept your heart.",
           BodyText(24, 300), {0, -48});
  AddTextButton(panel, "ok", {0, -138}, {.text = "OK"}, close);
  return panel;
}

}  // namespace

void AddPlayPanel(MainMenu& menu, MapBubbtonTextureChange& hub) {
  // The callback reads playStarEffectCon through the hub when the panel is closed, so it does not
  // matter that the link is set only further down.
  Object& panel = AddPanel(menu.object(), "PlayPanel", {.size = {400, 480}, .on_close = [&hub] {
                                                          hub.playStarEffectCon->buttonplayclose();
                                                        }});
  auto& offer = panel.Add<playStarEffect>();
  offer.panelBg = menu.planbg;
  offer.stageNum = panel.Child("heading")->Get<Label>();
  offer.winStarLeft = AddStar(panel, "left star", {-96, 128}, 86, 14);
  offer.winStarRight = AddStar(panel, "right star", {96, 128}, 86, -14);
  offer.winStarMiddle = AddStar(panel, "middle star", {0, 144}, 104, 0);
  AddInset(panel, "well", {0, -18}, {326, 172});
  offer.StartTarget = panel.AddChild("goal", {0, 22});

  menu.planplay = hub.planplay = panel;
  hub.playStarEffectCon = offer;
  // The right side of an assignment is evaluated first, so the notice is built before the Play
  // button.
  AddPlayButton(panel, menu).on_unplayable = [&panel, &notice = AddUnplayableNotice(menu)] {
    HidePanel(&panel);
    ShowPanel(&notice);
  };
}

void RegisterGoalTemplates() {
  for (const Goal& goal : kGoals) {
    const std::string type = std::to_string(goal.type);
    scene().RegisterTemplate("PanelPlay/Type" + type, [type, goal](Object& picture) {
      // The parts share the 326 wide inset: the picture spans -143 to -17 and the wording -6 to
      // 150, both inside the edges at 163.
      AddIllustration(picture, "ui/goals/type" + type, {-80, 0}, 126);
      AddLabel(picture, "title", "Goal", GoldText(30), {72, 52});
      AddLabel(picture, "wording", goal.wording, BodyText(23, 156), {72, -18});
    });
  }
}

}  // namespace tavrinel
