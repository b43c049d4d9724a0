/*
 * Checks what surrounds the bubbles: the landscape and its light, the splatters of a pop, the
 * glass around an energy board and the particle effects. The tests of the board load or open a
 * level, then read sprites and positions from the live scene, with bounds taken into world space
 * so that they compare with the cells. The effects run in an empty scene instead, where a change
 * in the captured frame can be put down to the effect. Time is moved on by hand between readings,
 * so the checks of fading and widening depend on the order of those steps.
 */
#include "board/decor/background.h"
#include "board/levels/level_format.h"
#include "board/levels/levels.h"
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
  // The hours sit on both sides of the changes at 6 and 18. The light changes more often than the
  // landscape: hours 6, 11 and 17 share one sky and have three colours.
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
    // The landscape is set afresh for each hour; a second child would mean that one was stacked on
    // another.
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
  // Stops here if there are too few, since the first splatter is used next.
  ASSERT_GE(splatters().size(), 6);
  const Object& one = *splatters().front();
  const Color color = one.Get<Sprite>()->color;
  EXPECT_GT(color.b, 2 * color.r);
  EXPECT_GE(one.alpha, 0.8f);
  // `one` has to be still there, though faint, after these three seconds and gone one second
  // later, so the fade must end between the two checks.
  robot::Run(3);
  EXPECT_LT(one.alpha, 0.3f);
  robot::Run(1);
  EXPECT_TRUE(splatters().empty());
}

TEST_F(SceneryTest, TheEnergyGlassHoldsACellMoreThanAnyShippedEnergyBoard) {
  Load({.rows = WheelRows(50), .type = kTurningEnergy});
  const Object& field = *board().links.energyField;
  ASSERT_TRUE(field.shown());
  const Box glass = field.Get<Sprite>()->bounds()->Transformed(field.world());
  // The glass's bright rim lies a little inside the picture's edge.
  const float rim = 0.96f * glass.size().x / 2;
  const Bubble& core = *board()._grid.Get(kPivotCell);
  EXPECT_LT(glm::distance(glass.centre(), core.object().position()), 4.0f);

  const LBRect& bounds = board()._boundRect;
  // Distance from the core to the far edge of a bubble in `cell`: centre to centre, plus one
  // radius.
  const auto reach = [&](Index cell) {
    return glm::distance(Misc::IndexToPosition(bounds, cell),
                         Misc::IndexToPosition(bounds, kPivotCell)) +
           G::radius;
  };
  int boards = 0;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    const std::optional<LevelHeader> header = ReadLevelHeader(level);
    // Levels without a header or of another type are passed over; `boards` makes sure at the end
    // that some were measured.
    if (!header || header->game_type != kTurningEnergy) continue;
    ++boards;
    const LevelData grid = *ReadLevelGrid(GridResource(level), header->GridRows());
    float farthest = 0;
    for (int row = 0; row < grid.lines; ++row) {
      for (int col = 0; col < G::cols; ++col) {
        if (!grid.Code(row, col)) continue;
        // Where the next shot may park: beside a bubble that the level starts with.
        for (const Index next : Misc::GetNeighbours({row, col})) {
          // Neighbours can lie outside the board, where no bubble can park, so they do not count
          // towards the reach.
          if (next.in_row() && next.row >= 0 && next.row < header->GridRows()) {
            farthest = std::max(farthest, reach(next));
          }
        }
      }
    }
    EXPECT_LE(farthest, rim) << "level " << level;
  }
  EXPECT_GT(boards, 0);
}

TEST_F(SceneryTest, TheEnergyGlassWidensWhileABubbleLiesBeyondItsRimAndNoLonger) {
  // A chain from the core down to the board's last row, farther out than the glass reaches.
  std::vector<std::string> rows(kPivotCell.row, "-");
  // The core, code 50, sits below empty rows, and the rows added next hang plain bubbles under it
  // in the same column down to row 10.
  rows.emplace_back("- - - - - 50");
  while (rows.size() < 11) rows.emplace_back("- - - - - 1");
  Load({.rows = rows, .type = kTurningEnergy});
  const Object& field = *board().links.energyField;
  const auto rim = [&field] {
    return 0.96f * field.Get<Sprite>()->bounds()->Transformed(field.world()).size().x / 2;
  };
  // The glass moves to its new width over time: `BeforeDraw` lets it take note of the bubbles, and
  // the half second lets the change finish.
  const auto drawn_rim = [&rim] {
    scene().BeforeDraw();
    robot::Run(0.5f);
    return rim();
  };
  const float own = rim();
  const float reach = glm::distance(board()._grid.Get(10, 5)->position(), field.position());
  // Unless the chain really sticks out beyond the glass's own rim, the check after it would prove
  // nothing.
  ASSERT_GT(reach + G::radius, own);
  EXPECT_GE(drawn_rim(), reach + G::radius);

  // Leaves the core alone, so the glass has to come back to the width it started with.
  for (int row = 6; row <= 10; ++row) board()._grid.Remove({row, 5});
  EXPECT_NEAR(drawn_rim(), own, 0.5f);
}

TEST_F(EffectsTest, EachShowsSomethingAndOnlyTheGlowsOfShotsStay) {
  RegisterEffectTemplates();
  // The empty scene is the reference. Each effect is destroyed before the next one starts, so
  // every comparison is against the same picture.
  const std::vector<Pixel> nothing = CaptureFrame().pixels;
  for (int number = 0; number <= G::effect_jianshaobushuboom; ++number) {
    SCOPED_TRACE(number);
    const Ref<Object> effect = Instantiate(templates::ParticleExamples(number));
    robot::Run(0.2f);
    EXPECT_TRUE(CaptureFrame().pixels != nothing);
    robot::Run(4);
    // `effect` turns null once its object is gone. After 4.2 seconds that must hold for all but
    // the numbers in this range.
    EXPECT_EQ(effect != nullptr, number >= G::effect_fanweiboom && number <= G::effect_colorboom);
    Destroy(effect);
  }
  EXPECT_EQ(pictures().missing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrinel
