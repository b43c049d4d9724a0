#include "board/decor/background.h"
#include "board/state/template_paths.h"
#include "engine/core/calendar.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "scenes/templates/templates.h"
#include "support/empty_scene.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

using SceneryTest = PlayLevelTest;
using EffectsTest = EmptySceneTest;

TEST_F(SceneryTest, TheHourPicksOneLandscapeAndItsLight) {
  struct Case {
    int hour;
    std::string_view sky;
    int light;
  };
  for (const Case& c : {Case{0, "scenery/sky_night", 7},
                        {5, "scenery/sky_night", 7},
                        {6, "scenery/sky_day", 1},
                        {11, "scenery/sky_day", 2},
                        {17, "scenery/sky_day", 4},
                        {18, "scenery/sky_night", 5},
                        {23, "scenery/sky_night", 6}}) {
    SCOPED_TRACE(c.hour);
    calendar().Set({2026, 3, 2, c.hour, 30});
    Load({.rows = {"1"}});
    board().playBgAndMusic();

    const BackGroundControl& background = *board().links.gameBGControl;
    EXPECT_EQ(background.object().children().size(), 1);
    const Sprite& sky = *background.object().Descendant("sky")->Get<Sprite>();
    EXPECT_EQ(sky.path(), c.sky);
    EXPECT_EQ(sky.color, background.BGColor.at(c.light));
  }
}

TEST_F(SceneryTest, APopAtTheEdgeLeavesSplattersThatFadeAway) {
  Open({.rows = {"2 - - - 4 4 - - - - 2"}});
  Fire(88, 4);
  robot::Run(1);
  const auto splatters = [] {
    return scene().FindAll(
        [](const Object& object) { return object.name == "SplashEffect(Clone)"; });
  };
  ASSERT_GE(splatters().size(), 6);
  const Object& one = *splatters().front();
  const Color color = one.Get<Sprite>()->color;
  EXPECT_GT(color.b, 2 * color.r);
  EXPECT_GE(one.alpha, 0.8f);
  robot::Run(3);
  EXPECT_LT(one.alpha, 0.3f);
  robot::Run(1);
  EXPECT_TRUE(splatters().empty());
}

TEST_F(EffectsTest, EachShowsSomethingAndOnlyTheGlowsOfShotsStay) {
  RegisterEffectTemplates();
  const std::vector<Pixel> nothing = CaptureFrame().pixels;
  for (int number = 0; number <= G::effect_jianshaobushuboom; ++number) {
    SCOPED_TRACE(number);
    const Ref<Object> effect = Instantiate(templates::ParticleExamples(number));
    robot::Run(0.2f);
    EXPECT_TRUE(CaptureFrame().pixels != nothing);
    robot::Run(4);
    EXPECT_EQ(effect != nullptr, number >= G::effect_fanweiboom && number <= G::effect_colorboom);
    Destroy(effect);
  }
  EXPECT_EQ(pictures().missing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrinel
