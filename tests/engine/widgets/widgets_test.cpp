/*
 * Drives buttons, press areas, scroll lists, anchors and text through a simulated finger on an
 * otherwise empty scene. Clicks and presses append to one shared log string, so a single
 * comparison at the end proves which handlers ran, in what order, and that no other did. Layout is
 * checked apart from that, by reading positions and text measurements, or by scanning the pixels
 * of a captured frame.
 */
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_layout.h"
#include "support/empty_scene.h"

namespace tavrinel {
namespace {

// Window pixels, whereas widget sizes are in scene units. The expectations below imply 1.65 pixels
// to a unit, so a button 100 units wide reaches 82.5 pixels to either side of this point.
constexpr Vec2 kMiddle{396, 660};

class Widgets : public EmptySceneTest {
 protected:
  /// A button that notes its name when it is clicked.
  Button& AddButton(Object& parent, const std::string& name, Vec2 position = {0, 0}) {
    // The name is captured by value because the click comes long after this call has returned.
    return parent.AddChild(name, position).Add<Button>(Vec2{100, 60}, [this, name] {
      log_ += name;
    });
  }

  std::string log_;
};

TEST_F(Widgets, APressGoesToTheTopmostAndADimmerSwallowsIt) {
  Button& first = AddButton(interface_, "a");
  AddButton(interface_, "b");
  robot::TapAt(kMiddle);
  first.order = 1;
  robot::TapAt(kMiddle);
  Object& dimmer = world_.AddChild("dimmer").SetSortLayer(1);
  dimmer.Add<PressArea>(Vec2{2000, 2000});
  // This tap must add nothing to the log: the dimmer's higher sort layer beats the order of 1 that
  // lets "a" win over "b".
  robot::TapAt(kMiddle);
  EXPECT_THROW(robot::Tap("a"), robot::Failure);
  EXPECT_FALSE(pointer().WidgetCovers(kMiddle));
  dimmer.SetActive(false);
  EXPECT_TRUE(pointer().WidgetCovers(kMiddle));
  robot::Tap("interface/a");
  EXPECT_EQ(log_, "baa");
}

TEST_F(Widgets, OnlyAWholeTapClicks) {
  Button& button = AddButton(interface_, "a");
  // Each of these comes between press and release and must spoil the click, even though the finger
  // is back on the button, or never left it, when it lifts.
  const std::function<void()> interruptions[] = {
      [] {
        robot::MoveTo(kMiddle + Vec2{50, 0});
        robot::MoveTo(kMiddle);
      },
      [] { input().CancelTouch(); },
      [&] { button.object().SetActive(false).SetActive(true); },
  };
  for (const auto& interrupt : interruptions) {
    robot::Press(kMiddle);
    interrupt();
    robot::RunFrames(1);
    robot::Release();
  }
  // The drag starts outside the button, 95 being more than 82.5, and ends inside it at 75. A
  // release over a button is no click without a press there.
  robot::Drag(kMiddle + Vec2{95, 0}, kMiddle + Vec2{75, 0});
  EXPECT_EQ(log_, "");
  robot::Drag(kMiddle, kMiddle + Vec2{10, 0});
  EXPECT_EQ(log_, "a") << "a finger may slip a little";

  robot::Press(kMiddle);
  button.object().Destroy();
  robot::Release();
  EXPECT_EQ(log_, "a");
}

TEST_F(Widgets, APressAreaHearsItsReleaseAnywhere) {
  auto& pocket = world_.AddChild("pocket").Add<PressArea>(Vec2{80, 80});
  pocket.on_press = [&] { log_ += "down "; };
  pocket.on_release = [&] { log_ += "up "; };
  robot::Drag(kMiddle, {0, 0});
  // Nothing is logged here: a press that began elsewhere gives the area neither a press nor a
  // release.
  robot::Drag({0, 0}, kMiddle);
  EXPECT_EQ(log_, "down up ");
}

TEST_F(Widgets, AListScrollsFromItsButtonsAndHidesThoseOutsideIt) {
  auto& view = interface_.AddChild("list").Add<ScrollView>(Vec2{200, 200});
  Object& rows = view.content().AddChild("rows", {0, -30});
  for (int i = 0; i < 10; ++i) AddButton(rows, std::to_string(i));
  rows.Add<Grid>(Vec2{0, 60});
  // The end of the list is at 600 - 200 = 400. Row 4 spans 240 to 300 from the top, below the 200
  // in view, so it cannot be tapped yet.
  view.SetContentHeight(600);
  EXPECT_FALSE(robot::CanTap("4"));

  robot::Drag(kMiddle, kMiddle + Vec2{0, 165}, 0.1f);
  EXPECT_NEAR(view.offset(), 100, 15);
  robot::Run(4);
  EXPECT_GT(view.offset(), 130) << "it glides on";
  robot::Drag(kMiddle, kMiddle + Vec2{0, 650});
  robot::Run(4);
  EXPECT_FLOAT_EQ(view.offset(), 400) << "and springs back to its end";
  EXPECT_FALSE(robot::CanTap("0"));
  robot::Tap("9");
  EXPECT_EQ(log_, "9");
}

TEST_F(Widgets, AnAnchorFollowsTheWindow) {
  const Object& corner = AddAnchored(interface_, "corner", Anchor::kTopRight, {-10, -20});
  EXPECT_LT(glm::distance(corner.position(), {230, 380}), 0.01f);
  robot::Resize(480, 1000);
  robot::RunFrames(1);
  EXPECT_LT(glm::distance(corner.position(), {230, 480}), 0.01f);
}

TEST_F(Widgets, TextWrapsAndThenShrinksToFit) {
  const char* words = "Pop the bubbles that hold a cage";
  EXPECT_EQ(TextLayout(words, {}).line_count, 1);
  EXPECT_EQ(TextLayout("one\n\nthree", {}).line_count, 3);

  const TextLayout wrapped(words, {.width = 150, .wrap = true});
  EXPECT_EQ(wrapped.line_count, 3);
  EXPECT_EQ(wrapped.size, 24);
  // In turn: a single line too wide, a word too wide even when wrapped, and wrapped lines too
  // tall.
  for (const TextStyle& style : {TextStyle{.width = 150}, TextStyle{.width = 60, .wrap = true},
                                 TextStyle{.width = 150, .height = 50, .wrap = true}}) {
    const TextLayout shrunk(words, style);
    EXPECT_LT(shrunk.size, 24);
    EXPECT_LE(shrunk.box.size().x, style.width);
  }
  EXPECT_EQ(TextLayout("caf\xc3\xa9", {}).letters.back().code, U'\xe9');
  EXPECT_EQ(TextLayout("cut\xe2\x82", {}).letters.back().code, U'?');
}

TEST_F(Widgets, LettersAreSharpAndCentredAtAnyDensity) {
  AddLabel(interface_, "label", "H", {.size = 40}, {0.3f, 0.2f});
  for (const int width : {480, 1080}) {
    robot::Resize(width, width * 5 / 3);
    const Image frame = CaptureFrame();
    // Starts inside out, so that the first lit pixel sets both corners.
    Box ink{Vec2(1e6f), Vec2(0)};
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (frame.at(x, y).r > 0)
          ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y))};
      }
    }
    EXPECT_LT(glm::distance(ink.centre(), screen().viewport().centre()), 3) << width;
    // A quarter of the way down, the row crosses the stems of the H but misses its bar.
    const Pixel* row = &frame.at(0, static_cast<int>(ink.min.y + ink.size().y / 4));
    const auto greys =
        std::count_if(row, row + width, [](Pixel p) { return p.r > 0 && p.r < 255; });
    EXPECT_LE(greys, 4) << "one pixel at most on each edge of the two stems";
  }
}

}  // namespace
}  // namespace tavrinel
