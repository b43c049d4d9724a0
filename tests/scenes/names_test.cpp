// The board, the menus and the services find some objects of the scenes by name; each of them
// must be there to be found.

#include <gtest/gtest.h>

#include "board/decor/wildlife.h"
#include "board/grid/catalogue.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "services/play_games/google_friends_list.h"
#include "support/play_level.h"
#include "ui/map/level_button.h"
#include "ui/map/play_panel.h"
#include "ui/menu/daily_reward.h"
#include "ui/menu/lucky_wheel.h"
#include "ui/tutorial/panel_guide.h"

namespace tavrinel {
namespace {

using NamesTest = PlayLevelTest;

/// Every object under `root` that carries a `T`, shown or not.
template <class T>
void Gather(const Object& root, std::vector<const T*>& found) {
  // `root` itself is tested too, before its children, so a component on the topmost object is not
  // missed.
  if (const T* component = root.Get<T>()) found.push_back(component);
  for (const auto& child : root.children()) Gather(*child, found);
}

// First collects pairs of a template and the child that it must have, then makes every template
// once and looks for the child. Most pairs come from the catalogue, so a new bubble code below 300
// of a kind listed here is covered without a change to the test.
TEST_F(NamesTest, EveryChildTheBoardLooksForIsInItsTemplate) {
  struct Case {
    std::string path;
    std::string_view child;
  };
  std::vector<Case> cases{{std::string(templates::kRope), names::kRopeEnd}};
  // Runs through the codes and keeps those whose type passes `is`. The count matters: a predicate
  // that matched nothing would add no case, and the test would pass without having looked at
  // anything.
  const auto add = [&](bool (*is)(BubbleType), std::string_view child) {
    int found = 0;
    for (int code = 0; code < 300; ++code) {
      if (!is(TypeOf(code))) continue;
      cases.push_back({std::string(LookUp(TypeOf(code)).path), child});
      ++found;
    }
    EXPECT_GT(found, 0) << child;
  };
  add(IsScheme, names::kSchemeThorns);
  add(IsEnergyTube, names::kEnergyMouth);
  add(IsLaserEmitter, names::kLaserBeam);
  add(IsWindmillCentre, names::kPart);
  add(IsWindmillCentre, names::kStillPart);
  add(IsMonster, names::kMonster);
  // The monster at the pivot of a turning board, and overlays that a freeze hides.
  cases.push_back({std::string(LookUp(kPivotMonster).path), names::kMonster});
  for (const BubbleType type : {kMoreShots, kFewerShots, kVortex, kLightning}) {
    cases.push_back({std::string(LookUp(type).path), names::kPart});
  }
  // The way to a pop effect has two steps: the catalogue gives the colour's effect number, and
  // that number gives the path of the template.
  for (const BubbleType colour : {Color1, Color2, Color3, Color4, Color5, Color6}) {
    cases.push_back({templates::ParticleExamples(LookUp(colour).pop_effect), names::kPopDrops});
  }

  Load({.rows = {"1"}});
  for (const Case& c : cases) {
    const Object& made = Instantiate(c.path);
    EXPECT_TRUE(made.Child(c.child)) << c.path << " has no " << c.child;
  }
  // Here the name of the made object itself counts, not that of a child.
  EXPECT_EQ(Instantiate(templates::kRope).name, names::kRopeOnBubble);
}

// The loops over found objects are preceded by a check that there are some, since a loop over an
// empty list would pass.
TEST_F(NamesTest, EveryObjectTheBoardLooksForIsInThePlayScene) {
  Load({.rows = {"1"}});
  for (const std::string_view name : {names::kController, names::kFireworksFromLeft,
                                      names::kFireworksFromRight, names::kFireworksMiddle}) {
    EXPECT_TRUE(Find(name)) << name;
  }
  const std::vector<LoopedFlight*> flyers = FindComponents<LoopedFlight>();
  ASSERT_FALSE(flyers.empty());
  for (const LoopedFlight* flyer : flyers) EXPECT_TRUE(flyer->object().Child(names::kFlyerBody));
  std::vector<const PanelGuide*> tutorials;
  // Walks the whole tree from the root, so a tutorial that is still hidden is found. The size is
  // asserted next because the first entry is read without a further check.
  Gather(scene().root(), tutorials);
  ASSERT_EQ(tutorials.size(), 1);
  EXPECT_TRUE(tutorials[0]->panleGive->Child(names::kGift));
}

TEST_F(NamesTest, EveryLabelTheBoardWritesToIsInItsPanel) {
  Load({.rows = {"1"}});
  const BoardLinks& links = board().links;
  // Looks at any depth below the panel, and asks for the `Label` as well as the name: an object of
  // the right name that cannot hold text fails too.
  const auto has = [](const Object& panel, std::string_view name) {
    const Object* found = panel.Descendant(name);
    EXPECT_TRUE(found && found->Get<Label>()) << panel.name << " has no label " << name;
  };
  has(*links.planbuybubble, names::kOffersLeft);
  has(*links.planbuytime, names::kOffersLeft);
  // `loseText` maps a game type to its line; were it empty, the loop below would check nothing.
  ASSERT_FALSE(links.loseText.empty());
  for (const auto& [type, line] : links.loseText) has(*line, names::kStillMissing);
  for (const int type : {kTimed, kTopRow, kRescue, kTurningMonster, kBears, kCeiling,
                         kTurningEnergy, kLions, kDragons}) {
    EXPECT_TRUE(links.GameTargetPanel->Descendant(names::GoalPage(type))) << "game type " << type;
  }
}

// The labels are destroyed after the level has opened, so the board first meets their absence when
// the offer writes to them. The level has one shot, and firing it without a win is what brings the
// offer up.
TEST_F(NamesTest, AnOfferOpensWithoutTheLabelsItWritesTo) {
  Open({.rows = {"1 31 31 31 31 32 31"}, .shots = 1});
  const BoardLinks& links = board().links;
  Destroy(links.planbuybubble->Descendant(names::kOffersLeft));
  for (const auto& [type, line] : links.loseText) Destroy(line->Descendant(names::kStillMissing));
  Fire(90);
  EXPECT_TRUE(robot::RunUntil([&] { return links.planbuybubble->shown(); }, 1));
}

// Two bubbles of code 2 need one shot of 2 to end the level. The win panel has to follow although
// none of the three fireworks can be found.
TEST_F(NamesTest, AWinGoesOnWithoutTheFireworksItLooksFor) {
  Open({.rows = {"- - - - - 2 2"}, .type = kTopRow, .goal = 11});
  for (const std::string_view name :
       {names::kFireworksFromLeft, names::kFireworksFromRight, names::kFireworksMiddle}) {
    Destroy(Find(name));
  }
  Fire(90, 2);
  EXPECT_TRUE(robot::RunUntil([] { return board().links.planwin->shown(); }));
}

// Takes the four parts of the menu from the scene's root and checks the children that each looks
// up by name.
TEST_F(NamesTest, EveryChildTheMenusLookForIsInItsPanel) {
  scene().Load("MainMenuScene");
  robot::RunFrames(3);
  const Object& root = scene().root();
  LuckySpin* wheel = root.GetInChildren<LuckySpin>();
  PanelDailyReward* daily = root.GetInChildren<PanelDailyReward>();
  playStarEffect* play = root.GetInChildren<playStarEffect>();
  GoogleFriendsList* friends = root.GetInChildren<GoogleFriendsList>();
  // Stops the test here, because all four pointers are dereferenced below.
  ASSERT_TRUE(wheel && daily && play && friends);

  for (const std::string_view part : {names::kPrizePicture, names::kPrizeAmount}) {
    EXPECT_TRUE(wheel->LuckySprite->Child(part)) << "the wheel's prize has no " << part;
  }
  EXPECT_TRUE(wheel->LuckySprite->Child(names::kPrizeAmount)->Get<Label>());
  for (const Object* amount : {wheel->MyCoin.get(), wheel->spinCoin.get()}) {
    const Object* label = amount->Child(names::kCoinAmount);
    EXPECT_TRUE(label && label->Get<Label>()) << amount->name << " has no " << names::kCoinAmount;
  }
  // One cell for each day of the cycle; a missing or extra cell would put days and cells out of
  // step.
  ASSERT_EQ(daily->rewardSprite->children().size(), GameDataManager::kRewardDays);
  for (const auto& day : daily->rewardSprite->children()) {
    EXPECT_TRUE(day->Child(names::kCollectedMark)) << "day " << day->name;
  }
  for (const int type : {kTimed, kTopRow, kRescue, kTurningMonster, kBears, kCeiling,
                         kTurningEnergy, kLions, kDragons}) {
    // Chooses the page for the type, so `StartTarget` has to be read again after each call and not
    // kept from the round before.
    play->setTargetType(type, 1);
    EXPECT_TRUE(play->StartTarget->Descendant(names::kIllustration)) << "game type " << type;
  }
  // The rows of the friends list are made from a template, so one is made here to look inside it.
  const Object& row = Instantiate(friends->friendPre);
  EXPECT_TRUE(row.Child(names::kRowPlace) && row.Child(names::kRowPlace)->Get<Label>());
  EXPECT_TRUE(row.Child(names::kRowName) && row.Child(names::kRowName)->Get<Label>());
  EXPECT_TRUE(row.Child(names::kRowPicture) && row.Child(names::kRowPicture)->Get<Sprite>());
}

// Uses `Gather` so that buttons not shown at the moment are checked as well. A map without any
// button fails at once instead of passing with nothing checked.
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
