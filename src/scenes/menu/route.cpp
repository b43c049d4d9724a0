#include "scenes/menu/route.h"

#include <array>

#include "engine/core/random.h"
#include "engine/motion/path.h"
#include "ui/map/level_button.h"
#include "ui/map/map_section.h"

namespace tavrinel {
namespace {

constexpr int kRoadSteps = 120;
/// The share of the road that is kept free of buttons at each end, for the bridges.
constexpr float kEndShare = 0.056f;
constexpr float kWobble = 7;
/// How far the road has turned towards its first bend when it leaves the bridge.
constexpr float kLean = 0.16f;

/// The bends keep within 135 of the middle, clear of the buttons at the screen's sides.
std::vector<Vec2> Bends(int section) {
  static const std::array<std::vector<Vec2>, 5> kShapes{{
      {{60, -295},
       {125, -230},
       {105, -140},
       {0, -100},
       {-100, -60},
       {-128, 35},
       {-80, 120},
       {40, 155},
       {108, 225},
       {55, 300}},
      {{-65, -300},
       {-126, -215},
       {-122, -95},
       {-45, -25},
       {65, -5},
       {126, 75},
       {122, 195},
       {62, 285}},
      {{66, -312},
       {112, -282},
       {120, -225},
       {70, -178},
       {-65, -150},
       {-127, -80},
       {-75, -5},
       {65, 22},
       {127, 92},
       {85, 165},
       {-35, 192},
       {-92, 252},
       {-45, 312}},
      {{-58, -302},
       {-112, -232},
       {-58, -162},
       {62, -132},
       {126, -45},
       {128, 65},
       {85, 150},
       {-30, 175},
       {-110, 228},
       {-62, 305}},
      {{65, -302},
       {122, -210},
       {60, -122},
       {-62, -108},
       {-126, -30},
       {-128, 90},
       {-112, 200},
       {-55, 292}},
  }};
  // Every shape comes mirrored and upside down as well, and no two are bent quite alike.
  Random random(section);
  std::vector<Vec2> bends = kShapes[section % kShapes.size()];
  const Vec2 flip{section % 2 == 0 ? 1 : -1, section / 10 % 2 == 0 ? 1 : -1};
  if (flip.y < 0) std::ranges::reverse(bends);
  for (Vec2& bend : bends) bend = bend * flip + Direction(random.Between(0, 360)) * kWobble;
  return bends;
}

/// The distance from a point to the segment from a to b.
float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const float share = std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f);
  return glm::distance(point, a + along * share);
}

/// Whether the marker, leaning so on a button, comes near the number of a button that far off.
bool Hides(float lean, Vec2 offset) {
  // A number takes a circle of this radius; the marker a round head over the whole bob, and a
  // narrow point down to its button.
  constexpr float kNumber = 21;
  constexpr float kHead = kMarkerSize.x / 2;
  constexpr float kPoint = 12;
  constexpr float kHeadRise = butttonAnimation::kMarkerRise + kMarkerSize.y / 2 - kHead;
  constexpr float kPointRise = butttonAnimation::kMarkerRise - kMarkerSize.y / 2;
  const Vec2 up = Direction(90 + lean);
  const Vec2 head = up * kHeadRise;
  return DistanceToSegment(offset, head, head + up * butttonAnimation::kMarkerBob) <
             kHead + kNumber ||
         DistanceToSegment(offset, up * kPointRise, head) < kPoint + kNumber;
}

}  // namespace

std::vector<float> MarkerLeans(int section) {
  constexpr std::array<float, 7> kLeans{0, 15, -15, 30, -30, 45, -45};
  std::vector<Vec2> near;
  for (int other = std::max(section - 1, 0); other <= std::min(section + 1, kMapSections - 1);
       ++other) {
    for (const Vec2& stop : Route(other).stops) {
      near.push_back(stop + Vec2{0, kSectionSize.y * static_cast<float>(other - section)});
    }
  }
  std::vector<float> leans;
  for (const Vec2& stop : Route(section).stops) {
    const auto clear = [&](float lean) {
      return std::ranges::none_of(
          near, [&](Vec2 other) { return other != stop && Hides(lean, other - stop); });
    };
    const auto found = std::ranges::find_if(kLeans, clear);
    leans.push_back(found == kLeans.end() ? 0 : *found);
  }
  return leans;
}

Route::Route(int section) {
  const float end = kSectionSize.y / 2;
  std::vector<Vec2> points = Bends(section);
  points.insert(points.begin(), {{0, -end}, {0, 18 - end}, {points.front().x * kLean, 55 - end}});
  points.insert(points.end(), {{points.back().x * kLean, end - 55}, {0, end - 18}, {0, end}});
  const Path path(points, PathKind::kCatmullRom, 16);

  for (int step = 0; step <= kRoadSteps; ++step) {
    road.push_back(path.At(static_cast<float>(step) / kRoadSteps));
  }
  for (int stop = 0; stop < buttonImageSet::kLevels; ++stop) {
    const float along = static_cast<float>(stop) / (buttonImageSet::kLevels - 1);
    stops.push_back(path.At(std::lerp(kEndShare, 1 - kEndShare, along)));
  }
}

}  // namespace tavrinel
