// Measures every screen and panel in the shapes of phones and of a desktop window.

#include <gtest/gtest.h>

#include "autoplay/gallery.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "ui/map/level_map.h"

namespace tavrinel::autoplay {
namespace {

// Pixel sizes, from upright phones to a wide desktop window.
constexpr std::pair<int, int> kWindows[] = {{480, 800}, {1080, 1920}, {1080, 2400}, {1920, 1080}};
// In interface units, for the shorter side of a button.
constexpr float kSmallestControl = 44;
/// How far boxes may reach into each other unseen: pictures have clear margins.
constexpr float kSlack = 2;

/// In interface units.
Box Placed(const Object& object, const Box& local) {
  // The object's transform takes the box into the object's own space, and only then can its
  // corners be converted.
  const Box box = local.Transformed(object.world());
  return {Screen::Convert(box.min, object.space(), Space::kInterface),
          Screen::Convert(box.max, object.space(), Space::kInterface)};
}

// Shrinks only the first box: one from 0 to 50 counts as 2 to 48, so a neighbour starting at 47
// overlaps and one at 49 does not.
bool Overlap(const Box& a, const Box& b) { return Box{a.min + kSlack, a.max - kSlack}.Overlaps(b); }

bool OnScreen(const Box& box) {
  const Box view = screen().view(Space::kInterface);
  // A box may stick out by up to the slack on each side.
  return glm::all(glm::greaterThanEqual(box.min + kSlack, view.min)) &&
         glm::all(glm::lessThanEqual(box.max - kSlack, view.max));
}

/// What scrolls may pass the screen's edge and go under other things.
bool Scrolls(const Object& object) {
  // Looks up through the parents, so anything inside a scrolling area counts, however deep.
  return object.Get<ScrollView>() || object.Get<LevelMap>() ||
         (object.parent() && Scrolls(*object.parent()));
}

std::string PathOf(const Object& object) {
  return (object.parent() ? PathOf(*object.parent()) + "/" : "") + object.name;
}

/// The buttons that no panel covers, on the screen or not.
std::vector<const Button*> OpenButtons() {
  std::vector<const Button*> buttons;
  for (const Button* button : FindComponents<Button>()) {
    // Asks which area a press on the button's centre would reach.
    const PressArea* topmost = pointer().AreaAt(robot::CentreOf(*button));
    // Another button in the same layer does not count as a cover. If it did, a button lying under
    // its neighbour would be left out and the overlap never reported.
    const bool level_with_it = dynamic_cast<const Button*>(topmost) &&
                               topmost->object().sort_layer() == button->object().sort_layer();
    // Where no area is hit the button is kept, so that one off the screen can still be reported.
    if (!topmost || level_with_it) buttons.push_back(button);
  }
  return buttons;
}

std::optional<Box> BannerOver(const Object& object) {
  const Object* plank = robot::Shown("Banner/plank");
  // A banner in a lower layer than the object lies behind it and hides nothing.
  if (!plank || plank->sort_layer() < object.sort_layer()) return std::nullopt;
  return Placed(*plank, plank->Get<Sprite>()->bounds().value_or(Box{}));
}

/// Adds to `faults` what does not fit, and tells how many controls it measured.
int Measure(std::set<std::string>& faults) {
  // The set holds each fault once per sight, however often it is found.
  const auto expect = [&faults](bool holds, const Object& object, const std::string& fault) {
    if (!holds) faults.insert(PathOf(object) + " " + fault);
  };
  const std::vector<const Button*> buttons = OpenButtons();
  for (const Button* button : buttons) {
    const Object& object = button->object();
    const Box box = Placed(object, button->box);
    expect(std::min(box.size().x, box.size().y) >= kSmallestControl, object, "is too small");
    // What scrolls is held to the size alone, since its position changes.
    if (Scrolls(object)) continue;
    expect(OnScreen(box), object, "is off the screen");
    const std::optional<Box> banner = BannerOver(object);
    expect(!banner || !Overlap(box, *banner), object, "is under the banner");
    for (const Button* other : buttons) {
      if (other == button || Scrolls(other->object())) continue;
      // Each pair is compared from both sides, so an overlap is reported under both names.
      expect(!Overlap(box, Placed(other->object(), other->box)), object,
             "overlaps " + other->object().name);
    }
  }
  for (const Label* label : FindComponents<Label>()) {
    const Object& object = label->object();
    if (label->text().empty() || Scrolls(object)) continue;
    // Text that is wholly outside is waiting to slide in.
    const Box box = Placed(object, label->bounds().value_or(Box{}));
    // Wholly inside or wholly outside passes, and only text across the edge is a fault.
    expect(OnScreen(box) || !box.Overlaps(screen().view(Space::kInterface)), object, "is cut off");
  }
  return static_cast<int>(buttons.size());
}

TEST(Fit, EveryControlIsLargeEnoughAndInTheClearAndNoTextIsCutOff) {
  for (const auto& [width, height] : kWindows) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    int controls = 0;
    const auto measure = [&controls](const std::string& sight) {
      // Brings the scene into the pose it would be drawn in, as the boxes are measured without
      // drawing.
      scene().BeforeDraw();
      std::set<std::string> faults;
      // Adds up over all sights of one window size, so a button seen in several sights counts each
      // time.
      controls += Measure(faults);
      for (const std::string& fault : faults) ADD_FAILURE() << sight << ": " << fault;
    };
    const TourOptions tour{.width = width, .height = height, .at_sight = measure};
    TourMenus(tour);
    TourPlayPanels(tour);
    // Guards against a tour that shows next to nothing, which would pass with no faults.
    EXPECT_GT(controls, 100);
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
