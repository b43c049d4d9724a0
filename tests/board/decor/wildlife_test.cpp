/*
 * Checks the animals around the board by running the game for set times and reading their
 * positions, scales and animation states. The flyers are followed through one round and into the
 * next; the elephant and the chick are checked on one open level.
 */
#include "board/decor/wildlife.h"

#include "engine/audio/audio.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

class WildlifeTest : public PlayLevelTest {
 protected:
  const TestLevel level_{.rows = {"4 4 4 4 4 4 4 4 4 4 4"}};
};

TEST_F(WildlifeTest, FlyersFaceTheWayTheyFlyAndGoRoundAgain) {
  struct Case {
    const char* name;
    float scale;
    float seconds_out;
    float seconds_home;
    std::string_view blink;
  };
  for (const Case& c : {Case{"bee", 95, 14, 8.5f, TheBeesPath::kBlinkState},
                        Case{"owl", 35, 7, 8.5f, TheowlPath::kBlinkState}}) {
    SCOPED_TRACE(c.name);
    NewGame();
    Load(level_);
    // Looked up anew for each case, after loading, because the reference has to belong to the game
    // now running.
    const Object& flyer = *Find(c.name);
    robot::Run(c.seconds_out + 0.2f);
    EXPECT_GT(flyer.position().x, 396);
    // A negative x scale mirrors the flyer. It is turned round at the far side and has its first
    // direction back once it is home.
    EXPECT_EQ(flyer.scale(), Vec2(-c.scale, c.scale));
    EXPECT_EQ(flyer.GetInChildren<Animator>()->current(), c.blink);
    robot::Run(c.seconds_home);
    EXPECT_LT(flyer.position().x, -396);
    EXPECT_EQ(flyer.scale(), Vec2(c.scale, c.scale));
    robot::Run(4);
    EXPECT_GT(flyer.position().x, -396);
  }
}

TEST_F(WildlifeTest, TheElephantStartsToPlayAndTheChickJoinsIn) {
  Open(level_);
  EXPECT_EQ(Find("elephant")->Get<Animator>()->current(), "spray");

  Object& chick = *Find("chick");
  for (int i = 0; i < 300; ++i) chick.Get<PetChickControl>()->GiveBubble();
  // Each sound is expected in about one call out of six, 50 of 300. The wide margin of 25 allows
  // for chance.
  EXPECT_NEAR(audio().TimesPlayed("chick1"), 50, 25);
  EXPECT_NEAR(audio().TimesPlayed("chick2"), 50, 25);
  robot::Run(0.3f);
  EXPECT_EQ(chick.Get<Animator>()->current(), "chirp");
  robot::Run(1);
  EXPECT_EQ(chick.Get<Animator>()->current(), "idle");
  EXPECT_EQ(Find("numberChick(Clone)"), nullptr);

  const Vec2 home = chick.position();
  chick.Get<PetChickControl>()->playPartical();
  robot::Run(1.6f);
  // The chick has to be well above its place after 1.6 seconds and exactly back half a second
  // later.
  EXPECT_GT(chick.position().y, home.y + 50);
  robot::Run(0.5f);
  EXPECT_LT(glm::distance(chick.position(), home), 0.01f);
}

}  // namespace
}  // namespace tavrinel
