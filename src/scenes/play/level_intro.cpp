/*
 * Builds what introduces a level: a banner naming the mode and a panel stating the goal.
 * Everything is laid out once, with a hidden page for each type of goal, and a page takes its
 * picture and number from the current level only when it is shown. The movements are timed clips,
 * and the end of each clip calls a component that carries on from there.
 */
#include <fmt/core.h>

#include "board/levels/levels.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "scenes/play/interface_parts.h"
#include "ui/play/mode_banner.h"
#include "ui/tutorial/endanim.h"

namespace tavrinel {
namespace {

struct GoalPage {
  GameType type;
  /// "{}" stands for the level's goal quantity; `for_one` is used when that is 1.
  const char* words;
  // Falls back to `words`, so a page whose sentence does not depend on the quantity gives just one
  // text.
  const char* for_one = words;
};

// The pages built from this table keep references to its entries, so it has to stay in static
// storage.
constexpr GoalPage kGoalPages[] = {
    {kTimed, "Clear the board before the clock counts down from {}!"},
    {kTopRow, "Clear {} places in the top row!", "Clear a place in the top row!"},
    {kRescue, "Set {} animals free!", "Set the animal free!"},
    {kTurningMonster, "Pop every bubble around the monster!"},
    {kBears, "Drop {} bears into the pots!", "Drop the bear into a pot!"},
    {kCeiling, "Clear the board before it reaches the line!"},
    {kTurningEnergy, "Pop every bubble around the core!"},
    {kLions, "Drop {} lions into the pots!", "Drop the lion into a pot!"},
    {kDragons, "Drop {} dragons into the pots!", "Drop the dragon into a pot!"},
};

void AddGoalPage(Object& panel, const GoalPage& page) {
  Object& sheet = panel.AddChild(names::GoalPage(page.type), {0, -14}).SetActive(false);
  Sprite& picture =
      *kit::AddIllustration(sheet, GoalPicture(page.type), {-116, 0}, 112).Get<Sprite>();
  TextStyle style = kit::BodyText(29, 218);
  style.height = 110;
  Label& words = AddLabel(sheet, "words", "", style, {68, 0});
  // Filled in at each showing, because the quantity and the animal belong to the current level.
  // For bears, a quantity of 3 gives "Drop 3 bears into the pots!" and 1 gives "Drop the bear into
  // a pot!". The text is chosen at run time, hence `fmt::runtime`, and one without "{}" simply
  // ignores the number.
  sheet.Add<WhenShown>([&words, &picture, &page] {
    picture.SetPicture(GoalPicture(page.type, Levels::Instance()->first_animal()));
    const int quantity = Commondata::current_target_quliity;
    words.SetText(fmt::format(fmt::runtime(quantity == 1 ? page.for_one : page.words), quantity));
  });
}

void AddGoalPanel(const InterfaceParts& parts) {
  constexpr float kAway = 700;
  Object& panel = AddMovingPanel(parts.root, "GameTargetPanel", {.size = {424, 224}});
  // Relies on the panel having a child called "heading".
  panel.Add<ShowLevel>(*panel.Child("heading")->Get<Label>());
  for (const GoalPage& page : kGoalPages) AddGoalPage(panel, page);

  // Made before the clip, whose end calls it.
  auto& closing = panel.Add<endanim>(parts.board);
  // The clip's heights are offsets from this starting place, so the position is set first. The
  // panel drops from 700 to -16, settles at 0 by 0.55 seconds, holds until 2.3 and is back at 700
  // by 2.7.
  panel.SetLocalPosition({0, kAway})
      .Add<Animation>(Clip(2.7f)
                          .MoveY("", {{0, 0},
                                      {0.35f, -kAway - 16, Ease::kOutCubic},
                                      {0.55f, -kAway},
                                      {2.3f, -kAway},
                                      {2.7f, 0, Ease::kInBack}})
                          .Event(0.05f, endanim::playDialogShow)
                          .AtEnd([&closing] { closing.closeAnimation(); }));
  parts.board.links.GameTargetPanel = panel;
}

Object& AddBanner(Object& parent, const char* name, std::string_view picture, const char* words) {
  // The banner itself stays still and is only switched on and off. The clips move its child
  // "plank", which they find by that name.
  Object& banner = parent.AddChild(name).SetActive(false);
  Object& plank = kit::AddPlank(banner, "plank", {0, 0}, {270, 62});
  kit::AddPicture(plank, "icon", picture, {-104, 6}, 68);
  AddLabel(plank, "words", words, kit::GoldText(31, 180), {28, 2});
  return banner;
}

void AddModeBanners(const InterfaceParts& parts) {
  Object& banners = parts.root.AddChild("ModelShow", {0, 204}).SetSortLayer(kSortFlyers);
  auto& show = banners.Add<ModelShow>();

  Object& timed = AddBanner(banners, "time_gameobj", "ui/large/clock", "Time mode");
  // The component is added while the capture is initialised, so it exists before the clip can end.
  timed.Add<Animation>(
      Clip(2.8f)
          .Scale("plank", {{0, 0}, {0.45f, 1, Ease::kOutBack}, {2.5f, 1}, {2.8f, 0, Ease::kInBack}})
          .AtEnd([&banner = timed.Add<ModelTime>()] { banner.TweenScalcomplete(); }));
  show.time_gameobj = timed;

  Object& other = AddBanner(banners, "other_gamobj", "figures/stills/fox_head", "Puzzle mode");
  // Enters from the left and leaves to the right, standing still in the middle from 0.5 to 2.5
  // seconds.
  other.Add<Animation>(
      Clip(2.9f)
          .MoveX("plank",
                 {{0, -400}, {0.5f, 0, Ease::kOutBack}, {2.5f, 0}, {2.9f, 400, Ease::kInBack}})
          .AtEnd([&banner = other.Add<Topmodel>()] { banner.complete(); }));
  show.other_gamobj = other;
}

}  // namespace

void BuildLevelIntro(const InterfaceParts& parts) {
  AddModeBanners(parts);
  AddGoalPanel(parts);
}

}  // namespace tavrinel
