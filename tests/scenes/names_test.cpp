// The board finds some objects of the scenes by name; each of them must be there to be found.

#include <gtest/gtest.h>

#include "board/decor/wildlife.h"
#include "board/grid/catalogue.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"
#include "ui/map/level_button.h"
#include "ui/tutorial/panel_guide.h"

namespace tavrinel {
namespace {

using NamesTest = PlayLevelTest;

/// Every object under `root` that carries a `T`, shown or not.
template <class T>
void Gather(const Object& root, std::vector<const T*>& found) {
  if (const T* component = root.Get<T>()) found.push_back(component);
  for (const auto& child : root.children()) Gather(*child, found);
}

TEST_F(NamesTest, EveryChildTheBoardLooksForIsInItsTemplate) {
  struct Case {
    std::string path;
    std::string_view child;
  };
  std::vector<Case> cases{{std::string(templates::kRope), names::kRopeEnd}};
  const auto add = [&](std::initializer_list<BubbleType> types, std::string_view child) {
    for (const BubbleType type : types) cases.push_back({std::string(LookUp(type).path), child});
  };
  add({Color47, Color206, Color207, Color208}, names::kSchemeThorns);
  add({kLeftTrack, kRightTrack}, names::kEnergyMouth);
  add({Color91, Color93, Color95}, names::kLaserBeam);
  add({Color48, Color201, Color202, Color203, Color204, Color205}, names::kPart);
  add({Color48, Color201, Color202, Color203, Color204, Color205}, names::kStillPart);
  // Overlays that a freeze hides.
  add({kMoreShots, kFewerShots, kVortex, kLightning}, names::kPart);
  add({kPivotMonster, kDragon, kLion, kBear}, names::kMonster);
  for (const BubbleType colour : {Color1, Color2, Color3, Color4, Color5, Color6}) {
    cases.push_back({templates::ParticleExamples(LookUp(colour).pop_effect), names::kPopDrops});
  }

  Load({.rows = {"1"}});
  for (const Case& c : cases) {
    const Object& made = Instantiate(c.path);
    EXPECT_TRUE(made.Child(c.child)) << c.path << " has no " << c.child;
  }
  EXPECT_EQ(Instantiate(templates::kRope).name, names::kRopeOnBubble);
}

TEST_F(NamesTest, EveryObjectTheBoardLooksForIsInThePlayScene) {
  Load({.rows = {"1"}});
  for (const std::string_view name : {names::kController, names::kFireworksRight,
                                      names::kFireworksLeft, names::kFireworksMiddle}) {
    EXPECT_TRUE(Find(name)) << name;
  }
  const std::vector<LoopedFlight*> flyers = FindComponents<LoopedFlight>();
  ASSERT_FALSE(flyers.empty());
  for (const LoopedFlight* flyer : flyers) EXPECT_TRUE(flyer->object().Child(names::kFlyerBody));
  std::vector<const PanelGuide*> tutorials;
  Gather(scene().root(), tutorials);
  ASSERT_EQ(tutorials.size(), 1);
  EXPECT_TRUE(tutorials[0]->panleGive->Child(names::kGift));
}

TEST_F(NamesTest, AWinGoesOnWithoutTheFireworksItLooksFor) {
  Open({.rows = {"- - - - - 2 2"}, .type = kTopRow, .goal = 11});
  for (const std::string_view name :
       {names::kFireworksRight, names::kFireworksLeft, names::kFireworksMiddle}) {
    Destroy(Find(name));
  }
  Fire(90, 2);
  EXPECT_TRUE(robot::RunUntil([] { return board().links.planwin->shown(); }));
}

TEST_F(NamesTest, EveryLevelButtonOnTheMapHasItsPicture) {
  scene().Load("MainMenuScene");
  robot::RunFrames(3);
  std::vector<const butttonAnimation*> buttons;
  Gather(scene().root(), buttons);
  ASSERT_FALSE(buttons.empty());
  for (const butttonAnimation* button : buttons) {
    EXPECT_TRUE(button->object().Child(names::kLevelButton)) << button->object().name;
  }
}

}  // namespace
}  // namespace tavrinel
