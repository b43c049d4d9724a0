// The board finds some objects of the scenes by name; each of them must be there to be found.

#include <gtest/gtest.h>

#include "board/decor/wildlife.h"
#include "board/grid/catalogue.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

using NamesTest = PlayLevelTest;

TEST_F(NamesTest, EveryChildTheBoardLooksForIsInItsTemplate) {
  struct Case {
    std::string path;
    std::string_view child;
  };
  std::vector<Case> cases{{std::string(templates::kRope), names::chainlast}};
  const auto add = [&](std::initializer_list<BubbleType> types, std::string_view child) {
    for (const BubbleType type : types) cases.push_back({std::string(LookUp(type).path), child});
  };
  add({Color47, Color206, Color207, Color208}, names::kSchemeThorns);
  add({kLeftTrack, kRightTrack}, names::EnergyCon);
  add({Color91, Color93, Color95}, names::schemeLight);
  add({Color48, Color201, Color202, Color203, Color204, Color205}, names::child);
  add({Color48, Color201, Color202, Color203, Color204, Color205}, names::child2);
  // Overlays that a freeze hides.
  add({kMoreShots, kFewerShots, kVortex, kLightning}, names::child);
  add({kPivotMonster, kDragon, kLion, kBear}, names::monsterAC);
  for (const BubbleType colour : {Color1, Color2, Color3, Color4, Color5, Color6}) {
    cases.push_back({templates::ParticleExamples(LookUp(colour).pop_effect), names::tint});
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
  for (const std::string_view name :
       {names::Controller, names::FireworkChani, names::FireworkChani2, names::FireWork1}) {
    EXPECT_TRUE(Find(name)) << name;
  }
  const std::vector<LoopedFlight*> flyers = FindComponents<LoopedFlight>();
  ASSERT_FALSE(flyers.empty());
  for (const LoopedFlight* flyer : flyers) EXPECT_TRUE(flyer->object().Child(names::shenti));
}

}  // namespace
}  // namespace tavrinel
