/*
 * Builds the title screen: sky, meadow, animals, logo, play button, the optional more-games corner
 * and the promotions. BuildTitleScene creates the controller first and passes it to the helpers,
 * whose buttons capture it by reference and call it when pressed. The decoration runs by itself on
 * idle motions, particles and one entrance clip. Positions are measured from the middle of a
 * backdrop 480 wide and 1060 high.
 */
#include "scenes/title/title_scene.h"

#include "engine/graphics/particles.h"
#include "engine/graphics/shapes.h"
#include "engine/motion/animation.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "scenes/services/services.h"
#include "services/settings.h"
#include "ui/title/title_controller.h"

namespace tavrinel {
namespace {

using namespace kit;

struct Piece {
  const char* picture;
  Vec2 position;
  float size;
};

void AddSky(Object& title) {
  title.Add<Rectangle>(Vec2{480, 1060}, std::vector{Color::Hex(0x2478dc), Color::Hex(0x58b4f5),
                                                    Color::Hex(0xd5f3ff), Color::Hex(0xd5f3ff)});
  AddRays(title, {0, 190}, 620).Get<Sprite>()->SetAdditive().color.a = 0.4f;

  // Raised before each use, so the clouds get phases 0.37, 0.74 and so on up to 1.85 and do not
  // drift in step.
  float phase = 0;
  for (const Piece& cloud :
       {Piece{"scenery/cloud_1", {-165, 345}, 190}, Piece{"scenery/cloud_2", {185, 385}, 150},
        Piece{"scenery/cloud_2", {-60, 470}, 130}, Piece{"scenery/cloud_1", {170, 105}, 150},
        Piece{"scenery/cloud_2", {-175, 90}, 120}}) {
    AddPicture(title, "cloud", cloud.picture, cloud.position, cloud.size)
        .Add<IdleMotion>(Idle{.period = 19, .phase = phase += 0.37f, .drift = {22, 0}});
  }

  // The bubbles do not fade, so they have to be out of sight when their life ends. The slowest
  // climbs 48 * 15 = 720 from -120 to 600, past the sky's top edge at 530. Prewarming fills the
  // sky from the first frame, with about 0.9 * 15 = 13 bubbles at a time.
  Emitter bubbles{.rate = 0.9f,
                  .loop = true,
                  .prewarm = true,
                  .life = 15,
                  .area = {470, 0},
                  .direction = 90,
                  .speed = {48, 70},
                  .sway = 14,
                  .size = {22, 46},
                  .alpha_over_life = {1, 1}};
  for (int colour = 1; colour <= 6; ++colour) {
    bubbles.pictures.push_back("bubbles/bubble_" + std::to_string(colour));
  }
  AddParticles(title, "bubbles", std::move(bubbles), {0, -120});
}

void AddMeadow(Object& title) {
  AddSprite(title, "hills", "ui/title/hills", {0, -140});
  // Centred at -455 and 154 high, the grass spans -532 to -378 and so reaches just past the bottom
  // edge at -530.
  title.AddChild("near grass", {0, -455})
      .Add<Rectangle>(Vec2{480, 154}, Color::Hex(0x2f8f3c), Color::Hex(0x23753a));
  // The names are bare here; the loop puts the meadow folder in front of them.
  for (const Piece& plant : {Piece{"apple_tree", {-212, -92}, 150}, Piece{"oak", {222, -98}, 140},
                             Piece{"fence", {-140, -148}, 84}, Piece{"daisies", {-205, -262}, 56},
                             Piece{"poppies", {195, -270}, 56}, Piece{"poppies", {-160, -325}, 60},
                             Piece{"bush", {-225, -372}, 130}, Piece{"bush", {220, -378}, 140},
                             Piece{"daisies", {120, -372}, 62}, Piece{"daisies", {-90, -430}, 66},
                             Piece{"rock", {40, -470}, 90}, Piece{"poppies", {170, -460}, 68}}) {
    AddPicture(title, "plant", std::string("ui/map/meadow/") + plant.picture, plant.position,
               plant.size);
  }
}

// A quarter as high as it is wide, so that it looks flat on the ground: a width of 140 gives a
// height of 35.
void AddShadow(Object& title, Vec2 feet, float width) {
  AddSprite(title, "shadow", "ui/map/patch", feet)
      .SetSize({width, width / 4})
      .SetColor(Color::Hex(0x14501c, 0.3f));
}

void AddCast(Object& title, StartGameScripte& controller) {
  // Grows by 0.3 for each animal, so that they do not sway together.
  float phase = 0;
  for (const Piece& pal :
       {Piece{"lion", {168, -160}, 84}, Piece{"dragon", {112, -192}, 86},
        Piece{"bear", {-172, -182}, 84}, Piece{"animal_small", {-122, -212}, 62}}) {
    // Puts the shadow near the feet by going down 0.43 of the size from the centre: the lion, 84
    // in size at y -160, gets a shadow 67 wide at about -196.
    AddShadow(title, pal.position - Vec2{0, pal.size * 0.43f}, pal.size * 0.8f);
    AddPicture(title, pal.picture, std::string("figures/stills/") + pal.picture, pal.position,
               pal.size)
        .Add<IdleMotion>(Idle{.period = 1.7f, .phase = phase += 0.3f, .swell = 0.02f, .rock = 3});
  }
  AddShadow(title, {0, -220}, 140);
  // The object sits at the middle of the figure so that the button area covers the body. The fox
  // itself is placed 112 lower, at -222, which puts its feet on the shadow at -220.
  Object& fox = title.AddChild("fox", {0, -110});
  fox.Add<Button>(Vec2{130, 210}, [&controller] { controller.GoogleAddBtnClicked(); })
      .pressed_scale = 0.96f;
  AddWavingFox(fox, {0, -112}).SetScale(1.05f);
}

void AddLogo(Object& title) {
  Object& logo = title.AddChild("logo", {0, 205});
  // The entrance scales the outer object while the sway below moves the lettering inside it, so
  // the two motions do not drive the same transform.
  logo.Add<Animation>(Clip(0.7f).Scale("", {{0, 0.3f}, {0.7f, 1, Ease::kOutBack}}));
  AddPicture(logo, "lettering", "ui/title/logo", {0, 0}, 452)
      .Add<IdleMotion>(Idle{.period = 4, .drift = {0, 5}, .rock = 0.8f});
  AddParticles(logo, "glints",
               {.pictures = {"ui/kit/sparkle"},
                .rate = 3,
                .loop = true,
                .life = 0.9f,
                .area = {400, 110},
                .size = {16, 30},
                .size_over_life = {0, 1, 0},
                .spin = 70},
               {0, 10});
}

void AddMoreGames(Object& title, StartGameScripte& controller) {
  const std::vector<Settings::Link>& links = settings().more_game_url;
  // With no address to offer, neither the button nor the panel is built and panel_more is left as
  // it was. An empty list ends here too, since all_of holds for an empty range.
  if (std::ranges::all_of(links, &std::string::empty, &Settings::Link::url)) return;

  Object& corner = AddAnchored(title, "more games corner", Anchor::kTopLeft, {44, -44});
  AddIconButton(corner, "more games", {0, 0}, "more_games", Hue::kCream,
                [&controller] { controller.OpenMorePanel(); });

  Object& panel = AddPanel(title, "MorePanel",
                           {.heading = "More Games",
                            .size = {400, 560},
                            .on_close = [&controller] { controller.CloseMorePanel(); },
                            .dimmed = true});
  // The corner button goes through the controller, which learns here which panel belongs to it.
  controller.panel_more = panel;
  AddIllustration(panel, "ui/large/gift", {0, 165}, 100);
  AddInset(panel, "well", {0, -70}, {330, 340});
  Object& list = panel.AddChild("list", {0, -70}).Add<ScrollView>(Vec2{320, 330}).content();
  // Lowered by 68 before each button, so the first lies at -40 and the second at -108; with
  // buttons 60 high that leaves a gap of 8. Skipped links do not lower it, so they leave no hole.
  float y = 28;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (links[i].url.empty()) continue;
    // The index counts the links in the settings, not the buttons shown: if the first link has no
    // address, the first button still passes "1". Keep it so, because the controller receives
    // nothing else to tell the links apart.
    const std::string index = std::to_string(i);
    AddTextButton(list, "link" + index, {0, y -= 68},
                  {.text = links[i].name, .hue = Hue::kBlue, .size = {290, 60}},
                  [&controller, index] { controller.OPenMOreURl(index); });
  }
}

}  // namespace

void BuildTitleScene(Object& root) {
  Object& title = AddLayer(root, "Title", kSortBoard);
  // Has to exist before the buttons, whose handlers hold a reference to it for as long as they
  // live.
  auto& controller = title.Add<StartGameScripte>();
  AddSky(title);
  AddMeadow(title);
  AddCast(title, controller);
  AddLogo(title);
  AddTextButton(title, "start", {0, -298}, {.text = "Play", .icon = "play", .size = {250, 88}},
                [&controller] { controller.StartButton(); })
      .Add<IdleMotion>(Idle{.period = 1.3f, .swell = 0.03f});
  AddMoreGames(title, controller);
  // Attached to the root and not to the title layer, unlike everything above.
  AddPromotions(root);
  for (const char* folder : {"ui/kit/", "ui/icons/", "ui/map/"}) pictures().Preload(folder);
}

}  // namespace tavrinel
