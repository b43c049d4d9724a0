/*
 * Holds the tutorial pages as data and registers one scene template for each. Four functions
 * return the pages by chapter, and RegisterTutorialPages files each page under the path made from
 * its number. BuildPage runs later, when a template is instantiated, and lays out the heading, the
 * shrunken diagram in its frame and the text. The cells, the shot and the path of a diagram are
 * written by hand and have to agree: the shot must end beside the cells that are marked to change.
 */
#include "scenes/tutorial/pages.h"

#include "engine/scene/scene.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/diagram.h"
#include "ui/tutorial/lessons.h"

namespace tavrinel {
namespace {

// The strings here and in the diagram are views, so a page may only hold literals or other text
// that outlives its template.
struct Page {
  // Makes the template path, so it must be unique. The four lists together use 1 to 32 once each,
  // and their order in a list does not matter to the path.
  int number;
  std::string_view heading;
  std::string_view text;
  Diagram diagram;
};

// Rows count from the top and columns from the left, both from 0. At(2, 5) is x = 360 + 0 - 252 =
// 108 and y = 220 - 124.7 = 95.3.
constexpr Vec2 At(int row, int col) { return Diagram::Cell(row, col); }

/// Where a shot turns back from the right wall.
constexpr float kWall = 264;

// clang-format off
std::vector<Page> BasicPages() {
  // A row may stop before its last column. Effects are spelled out cell by cell: the rocket of
  // page 6 lands at At(4, 4), where x = 36, so going straight up it pops column 4 in the even
  // rows, but both columns 3 and 4 (x = 0 and 72) in the odd rows, which are shifted by half a
  // cell.
  return {
    {1, "Take Aim", "Pull the sling down, aim and let go. Match three of a colour and clear the top row!",
     {"2 2 3 3 1* 1* 2 2 / 2 3 3 2 1* 3 3", "1*", {At(2, 5)},
      {{"ui/icons/hand", {38, -232}, 1.3f, 30}}}},
    {2, "Rescue", "Pop the bubbles that hold a cage, and your friend drops free.",
     {"1 1 2 3* 3* 2 1 1 / 1 2 . 3* . 2 1 / . . . !51v", "3*", {At(2, 4)}}},
    {8, "Swap", "Wrong colour? Tap the waiting bubble to swap the two.",
     {"3 3 1 1 4* 4* 3 3 / 3 1 1 3 4* 1 1", "4*", {At(2, 5)},
      {{"launcher/stand", {160, -226}}, {"bubbles/bubble_2", {160, -180}},
       {"launcher/swap_arrows", {160, -180}}, {"ui/icons/hand", {200, -218}, 1.3f, 30}}}},
    {3, "On a Roll", "Make a match with five shots in a row to earn a free bomb!",
     {"1 1 2 4* 4* 3* 2 2 / 1 2 3* 3* 1* 1* 2 / . 3 3* 2* . 4* 4*", "!13*", {At(2, 4)}}},
    {4, "Bank Shot", "Bounce off a wall to reach hidden spots. Bubbles that fall into the pots score the most!",
     {"3 3 4 4 1* 1* . . / 3 4 . . 1* . . / . . . 2v 2v / . 4v 3v 3v 4v", "1*", {{kWall, 62}, At(1, 5)},
      {{"pots/pot_back", {-180, -190}, 0.8f}, {"pots/pot_front_1", {-180, -234}, 0.8f}}}},
    {6, "Rocket", "This booster clears ten rows straight up from the spot where it lands.",
     {"1 1 2 4 4* 3 2 2 / 1 2 3 3* 1* 1 2 / 4 3 3 2 2* 4 4 3 / . 1 1 4* 3* 3", "!11*", {At(4, 4)}}},
    {5, "Rainbow", "This booster pops every colour it touches. Try it for yourself!",
     {"4 1* 1* 2* 2* 3* 3* 4 / 4 1* 2* 2* 3* 3* 4 / . . 1* 1* . 3* 3*", "!12*", {At(2, 4)}}},
  };
}

// The wheel pages put their hub at At(3, 3), where x = 216 + 36 - 252 = 0, the middle of the
// board. The cells of such a diagram turn with the wheel, so page 16 places the bubbles that stay
// still as props. Page 13 keeps empty braces for its props because the hub is the field after
// them. Slashes with nothing between them count as empty rows: the falling load of page 20 is in
// row 4.
std::vector<Page> GoalPages() {
  return {
    {7, "Beat the Clock", "Shots are free but time is not. Clear the board before the clock runs out!",
     {". . 2* 2* 2* 2* / . . 1v 4v 2* / . . 1v 4v", "2*", {At(2, 5)},
      {{"ui/large/clock", {-190, -140}, 1.25f}}}},
    {13, "Monster Wheel", "Every hit turns the wheel. Clear all the bubbles around the monster.",
     {"/ . . 4 1 1 / . . 4 4 3 2* / . . 3 !53 2* / . . . 3 1 2*", "2*", {At(5, 4)}, {}, At(3, 3)}},
    {12, "Into the Pots", "Pop the bubbles under a monster and drop it into the pots.",
     {"3 . . . 2 2 4 4 / 3 60v . 3 2 4 . / . 1* 1* 1* / . 1*", "1*", {At(3, 2)},
      {{"pots/pot_back", {-160, -190}}, {"pots/pot_front_3", {-160, -245}}}}},
    {32, "Look Out!", "The ceiling is coming down! Clear the board before it reaches the line.",
     {"/ 1 1 4 4 2* 3 3 / . 1 4 3 2* 2* 3", "2*", {At(3, 4)},
      {{"scenery/press", {0, 240}}, {"scenery/danger_line_red", {0, -100}},
       {"effects/arrow", {-200, 20}, 1.8f, 180, {0, -60}}, {"effects/arrow", {200, 20}, 1.8f, 180, {0, -60}}}}},
    {18, "Energy Core", "Clear every bubble around the core. Each hit spins it.",
     {"/ . . 5 5 1 / . . 2 2 1 4* / . . 3 50 4* / . . . 3 5 4*", "4*", {At(5, 4)},
      {{"pieces/energy_field", At(3, 3), 1.3f}}, At(3, 3)}},
    {16, "Little Wheel", "Hits turn the little wheel. Clear the bubbles around its hub to bring it down.",
     {"/ . . . / . . . 4 1* / . . 4 !15 1* / . . . 3 3", "1*", {At(4, 5)},
      {{"bubbles/bubble_2", At(0, 0)}, {"bubbles/bubble_2", At(1, 0)}, {"bubbles/bubble_5", At(2, 0)},
       {"bubbles/bubble_5", At(0, 7)}, {"bubbles/bubble_5", At(1, 6)}, {"bubbles/bubble_2", At(2, 7)}},
      At(3, 3)}},
    {20, "Cut the Ropes", "Match the bubbles that hold the ropes, and the whole load falls.",
     {"3 3 1* 1* 1* 1* 4 4 / 3 4 81* . . . 4 / / / . 2v 5v 5v 2v", "1*", {{kWall, 20}, At(1, 5)}}},
  };
}

// Many cells here change their code instead of popping, and a shot without "*" or "v" stays on the
// board. In page 24 the shot lands at At(3, 4), below the 36 in row 2, column 4. Of the six cells
// around that piece one holds a 3 and one takes the shot, so the other four are written ".>5".
std::vector<Page> PiecePages() {
  return {
    {9, "Bomb", "Land a shot next to a bomb to blast everything around it.",
     {"1 1 2 4 4 3 2 2 / 1 2 3* 3* 1 1 2 / . 4 4* !34* 2* 3 3 / . . 1*", "5*", {At(3, 3)}}},
    {10, "Row Bomb", "Land a shot next to this bomb to clear its whole row.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 1 1 2 / 3* 4* 4* !35* 2* 3* 3* 1*", "5v", {At(3, 3)}}},
    {11, "Ice", "A shot that lands next to ice breaks it, and is used up.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 1 1 2 / . . 37 . !37* . 37", "1*", {At(3, 4)}}},
    {14, "Lightning", "Land a shot next to it to strike every bubble of your shot's colour.",
     {"4 1* 2 4 4 3 2 1* / 1* 2 3 1* 2 1* 2 / . 3 1* 4 !46* 3 3", "1*", {At(3, 4)}}},
    {15, "All Tied Up", "Make a match next to a wrapped bubble to set it free.",
     {"3 3 2 4 4 3 2 2 / 3 2 24>4 1* 23>3 2 2 / . . 22>2 1* 1* !25>5", "1*", {At(3, 3)}}},
    {17, "Extra Shots", "Land a shot next to it to win three more shots.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 1 1 2 / . . 4 4 !39* 2", "5*", {At(3, 4)}}},
    {19, "Clouds", "A bubble under a cloud cannot be matched. Land next to it to chase the cloud away.",
     {"1 1 2 4 4 3 2 2 / 1 2>62 3 3 1 1 2 / . . . 4 !65>5 2", "3", {At(3, 4)}}},
    {22, "Vortex", "It swallows any shot that lands next to it without a match. Drop it instead.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 1 1 2 / . . . . !32", "5*", {At(3, 4)}}},
    {24, "Multiplier", "Land next to it, and it surrounds itself with the colour of your shot.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 .>5 1 2 / . . . .>5 !36 .>5 / . . . .>5", "5", {At(3, 4)}}},
    {25, "Frost", "Land next to one and it freezes its row into snow. Snow takes two hits.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 1 1 2 / 3 4>38 4>38 2>38 !43>38 3>38 3>38 1>38", "5", {At(3, 4)}}},
    {28, "Rising Frost", "Land next to one of these and it freezes a slanting line above it.",
     {"1 1 2 4 4 3>38 2 2 / 1 2 3 3 1>38 1 2 / . 4 4 2 2>38 3 3 / . . . !45>38 . 44", "5", {At(4, 3)}}},
  };
}

// A path needs one point for each turn, and its end need not be a cell: page 29 sends the shot
// back down to {170, -150}. In pages 26 and 27 the second point is the cell of the tube itself,
// and both shots end at At(1, 3), coming from opposite sides.
std::vector<Page> ObstaclePages() {
  return {
    {21, "Springboard", "Shots spring off the boards. Use them to get round corners.",
     {"3 3 2* 2* 4 4 1 1 / 3 3 2* . . 4 . / . . . . . . . / . . . . . 69", "2*", {{83, 39}, At(2, 2)}}},
    {23, "Windmill", "Its sails knock shots aside. Cut it loose from above.",
     {"1 1 2 4 4 3 2* 2* / 1 . . . . . 2* / . . . 48", "2*", {{16, 20}, At(2, 6)}}},
    {26, "Energy Tube", "The tube sucks in your shot and throws it up to the right...",
     {"1 1 2 4* 4* 3 2 2 / 1 2 3 . . . 2 / / . . 74", "4*", {At(4, 3), At(3, 2), At(2, 3), At(1, 3)}}},
    {27, "Energy Tube", "...and its twin throws it up to the left.",
     {"2 2 3 4* 4* 2 1 1 / 2 . . . 3 2 1 / / . . . . 77", "4*", {At(4, 4), At(3, 4), At(2, 4), At(1, 3)}}},
    {29, "Thorny Planks", "Shots bounce off planks and never stick to them. Drop them, or go round.",
     {"1 1 2 4 4 3 2 2 / 1 2 3 3 1 1 2 / . . . 47 47 47", "5*", {{100, 44}, {170, -150}}}},
    {30, "Laser", "The beam burns any shot. Drop either end to switch it off.",
     {"1 1 2 4 4 3 2 2 / 1 2 . . . 1 2 / . 3 . . . . 3 / . 91 . . . 92", "5*", {{24, 4}}}},
    {31, "Slanting Laser", "Beams can slant too. Find the way past!",
     {"1 1 2 94 4 3* 3* 2 / 1 . . . . 3* 2 / 4 / 4 / . 93", "3*", {At(2, 5)}}},
  };
}
// clang-format on

void BuildPage(Object& root, const Page& page) {
  // Shrinks the board from 600 by 520 to 360 by 312. Only the diagram gets this scale, not the
  // well.
  constexpr float kScale = 0.6f;
  TextStyle on_ribbon = kit::OutlinedText(33, 236);
  on_ribbon.outline_color = on_ribbon.shadow_color = Color::Hex(0x7d0c28);
  AddLabel(root, "title", page.heading, on_ribbon, {0, 297});

  Object& well = root.AddChild("well", {0, 80}).SetSortLayer(kSortPanels + 1);
  AddDiagram(well, page.diagram).SetScale(kScale);
  // A sibling of the diagram, so it is not scaled with it and has to work out the shrunken size
  // itself: 360 + 14 by 312 + 14, which leaves 7 units of border on each side.
  AddSprite(well, "frame", "ui/play/window_frame", {0, 0}, 2)
      .SetSliced(Diagram::kSize * kScale + Vec2{14, 14}, Border::All(22));

  TextStyle style = kit::BodyText(24, 364);
  style.height = 88;
  AddLabel(root, "text", page.text, style, {0, -136});
}

}  // namespace

void RegisterTutorialPages() {
  // The chapters are functions, so the lists are built during this call and not before main. Each
  // list lives only until its inner loop ends.
  for (const auto chapter : {BasicPages, GoalPages, PiecePages, ObstaclePages}) {
    for (const Page& page : chapter()) {
      // The page is captured by value, because the template may be built long after the list it
      // came from is gone.
      scene().RegisterTemplate(PagePath(page.number),
                               [page](Object& root) { BuildPage(root, page); });
    }
  }
}

}  // namespace tavrinel
