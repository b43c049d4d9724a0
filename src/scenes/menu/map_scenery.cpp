/*
 * Paints one map section from its landscape and its road, with random choices that repeat on every
 * build. A Painter serves a single Paint call, which lays ground and road, narrows the strip where
 * things may stand, and then places landmarks, trees, props and litter. Placement goes by trial: a
 * random spot is kept if its box passes IsFree, and the kept box joins taken_ or cores_, so what
 * comes earlier limits what comes later.
 */
#include "scenes/menu/map_scenery.h"

#include <fmt/core.h>

#include "board/state/sort_layers.h"
#include "engine/core/random.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "scenes/menu/landscapes.h"
#include "scenes/menu/route.h"
#include "ui/idle_motion.h"

namespace tavrinel {
namespace {

/// The order of what lies flat, which holds across sections.
enum Flat { kGround, kPatches, kLitter, kVerge, kRoad, kCobbles, kBorders };

constexpr float kHalfHeight = kSectionSize.y / 2;
constexpr float kRoadWidth = 40;
/// A standing thing's picture reaches this far below its foot.
constexpr float kBelowFoot = 16;

/// Lays out one section. Whatever is placed claims its room, so the large things go first.
class Painter {
 public:
  // The seed depends on the section number alone, so a section repeats the same draws each time.
  // Adding, removing or reordering a draw shifts all the draws after it, and with them the look of
  // the section.
  Painter(Object& scenery, int section)
      : scenery_(scenery),
        section_(section),
        land_(LandscapeOf(section)),
        route_(section),
        random_(section + 1) {}

  void Paint() {
    PaintGround();
    PaintRoad();
    PaintEnds();
    // Landmarks rotate, two to a section: section 0 takes entries 0 and 1, section 1 takes 2 and
    // 0, section 2 takes 1 and 2. The list needs at least three entries.
    for (int i = 0; i < 2; ++i) PlaceLandmark(land_.landmarks[(section_ * 2 + i) % 3]);
    // The first half of the trees lines the outer edges. The second half waits until the props
    // have claimed their room, since it may come as close as 60 to the middle.
    Scatter(land_.trees, land_.tree_count / 2, 190, 255);
    Scatter(land_.props, 8, 0, 215);
    Scatter(land_.trees, land_.tree_count / 2, 60, 255);
    PaintLitter();
    if (land_.weather_speed != 0) AddWeather();
  }

 private:
  std::string PictureOf(std::string_view thing) const {
    return fmt::format("ui/map/{}/{}", land_.name, thing);
  }

  Vec2 Anywhere(float half_width, float half_height) {
    return {random_.Between(-half_width, half_width), random_.Between(-half_height, half_height)};
  }

  void PaintGround() {
    // Sections stand exactly kSectionSize.y apart, so the two extra units make neighbouring
    // grounds overlap and leave no seam.
    scenery_.Add<Rectangle>(kSectionSize + Vec2{0, 2}, land_.ground, kGround);
    for (int i = 0; i < 12; ++i) {
      AddSprite(scenery_, "patch", "ui/map/patch", Anywhere(240, kHalfHeight - 60), kPatches)
          .SetColor(i % 2 == 0 ? land_.dark : land_.light)
          .SetFlipX(i % 4 < 2)
          .object()
          .SetScale(random_.Between(0.5f, 1.1f));
    }
  }

  void PaintRoad() {
    for (const Flat order : {kVerge, kRoad}) {
      Line& line = scenery_.Add<Line>(order == kVerge ? kRoadWidth + 7 : kRoadWidth, "", order);
      line.color = order == kVerge ? land_.verge : land_.road;
      line.local = true;
      line.points = route_.road;
      line.points.front().y -= 1;
    }
    for (std::size_t i = 2; i < route_.road.size(); i += 3) {
      AddSprite(scenery_, "cobbles", "ui/map/cobbles", route_.road[i] + Anywhere(4, 4), kCobbles)
          .SetFlipX(i % 2 == 0)
          .object()
          .SetScale(random_.Between(0.6f, 0.95f));
    }
    for (const Vec2& stop : route_.stops)
      taken_.push_back({stop - Vec2{38, 34}, stop + Vec2{38, 44}});
  }

  /// The shore before the first level, the castle after the last, and the borders between.
  void PaintEnds() {
    const bool first = section_ == 0;
    const bool last = section_ == kMapSections - 1;
    // Landscapes are compared by address, so LandscapeOf must return the same object for sections
    // that share one. Testing `first` before the call keeps section -1 from being looked up.
    const bool entered = !first && &LandscapeOf(section_ - 1) != &land_;
    if (first) {
      scenery_.AddChild("bank", {0, -kHalfHeight})
          .Add<Rectangle>(Vec2{480, 60}, land_.ground, kGround);
      AddSprite(scenery_, "shore", "ui/map/shore", {0, -kHalfHeight - 108}, kBorders);
    }
    if (last) AddSprite(scenery_, "summit", "ui/map/summit", {0, kHalfHeight + 150}, kBorders);
    if (entered) AddSprite(scenery_, "border", PictureOf("border"), {0, -kHalfHeight}, kBorders);

    if (first || entered) lowest_foot_ += first ? 25 : 62;
    // The border at the upper end is painted by the next section but is centred on the boundary,
    // so feet here stay 95 short of it. On the last section the same gap is kept for the summit.
    if (last || &LandscapeOf(section_ + 1) != &land_) highest_foot_ -= 95;
  }

  /// Takes the first of many tries that fits, shrinking the landmark a little as they run out.
  void PlaceLandmark(std::string_view landmark) {
    constexpr int kTries = 400;
    const std::string picture = PictureOf(landmark);
    const Vec2 size = pictures().Get(picture)->size();
    for (int i = 0; i < kTries; ++i) {
      // The scale falls from 1.05 towards 0.7; try 200, for instance, uses 0.875. If no try fits,
      // the section goes without this landmark.
      const float scale = std::lerp(1.05f, 0.7f, static_cast<float>(i) / kTries);
      const Vec2 foot = Anywhere(240 - size.x * scale * 0.45f, kHalfHeight);
      const Box room = RoomOf(foot, size * scale, 0.92f);
      if (room.max.y > kHalfHeight - 20 || !IsFree(foot, room)) continue;

      Object& placed = Stand(picture, foot, scale);
      taken_.push_back(room);
      if (landmark == "mill") {
        const int order = placed.Get<Sprite>()->order;
        AddSprite(placed, "sails", PictureOf("sails"), {0, 88}, order)
            .object()
            .Add<IdleMotion>(Idle{.spin = -30});
      }
      return;
    }
  }

  /// Stands up to `count` things between two distances from the middle. They may hide one another
  /// in part, as in a wood.
  void Scatter(const std::vector<std::string_view>& things, int count, float nearest,
               float farthest) {
    constexpr int kTriesEach = 25;
    for (int i = 0; i < count; ++i) {
      const std::string picture = PictureOf(things[(section_ + i) % things.size()]);
      const Vec2 size = pictures().Get(picture)->size();
      // The list is recognised by its address, so callers must pass land_.trees itself. A copy
      // would be handled as props.
      const bool is_tree = &things == &land_.trees;
      for (int attempt = 0; attempt < kTriesEach; ++attempt) {
        const float scale = random_.Between(0.78f, 1.02f);
        // Tries alternate between the sides, and so does the side tried first: thing 0 starts on
        // the right, thing 1 on the left.
        const Vec2 foot{random_.Between(nearest, farthest) * (attempt % 2 == i % 2 ? 1.0f : -1.0f),
                        random_.Between(lowest_foot_, highest_foot_)};
        const Box room = RoomOf(foot, size * scale, 0.72f);
        // The core is narrower than the room and, for a tree, covers 0.62 of the height. Only
        // cores are kept apart from the trees, so crowns may overlap while trunks stay visible.
        const Box core = RoomOf(foot, size * scale * Vec2{1, is_tree ? 0.62f : 1}, 0.6f);
        const auto crowds = [&](const Box& other) { return other.Overlaps(core); };
        if (!IsFree(foot, room) || std::ranges::any_of(cores_, crowds)) continue;
        Stand(picture, foot, scale);
        // Small things are kept in full view.
        if (is_tree) {
          cores_.push_back(core);
        } else {
          taken_.push_back(room);
        }
        break;
      }
    }
  }

  void PaintLitter() {
    for (int i = 0; i < 60; ++i) {
      const std::string picture = PictureOf(random_.Pick(land_.litter));
      const Vec2 foot = Anywhere(235, kHalfHeight);
      const Box room = RoomOf(foot, pictures().Get(picture)->size(), 0.8f);
      // IsFree does not look at cores_, so litter may lie under a tree, but not under a landmark
      // or a prop.
      if (!IsFree(foot, room)) continue;
      AddSprite(scenery_, "litter", picture, room.centre(), kLitter).SetFlipX(i % 2 == 0);
      taken_.push_back(room);
    }
  }

  void AddWeather() {
    AddParticles(scenery_, "weather",
                 {.pictures = {PictureOf("weather")},
                  .rate = 3,
                  .loop = true,
                  .prewarm = true,
                  .life = {4, 6},
                  .area = kSectionSize,
                  .direction = {-115, -85},
                  .speed = land_.weather_speed,
                  .sway = 12,
                  .spin = {-90, 90},
                  .alpha_over_life = {0, 1, 1, 1, 0}})
        .object()
        .SetSortLayer(kSortSplatter);
  }

  /// What a picture standing at `foot` hides, if it fills a share of its width.
  static Box RoomOf(Vec2 foot, Vec2 size, float share) {
    // The box is cut by 8 at the top and the bottom of the picture. For a size of 100 by 120 and a
    // share of 0.72 it spans 36 to either side of the foot, from 8 below it to 96 above.
    const float reach = size.x * share / 2;
    return {foot - Vec2{reach, 8}, foot + Vec2{reach, size.y - kBelowFoot - 8}};
  }

  bool IsFree(Vec2 foot, const Box& room) const {
    // The road is tested as the points of its middle line, so the box first grows by half the
    // road's width, 20 on each side.
    const Box verge{room.min - kRoadWidth / 2, room.max + kRoadWidth / 2};
    return foot.y >= lowest_foot_ && foot.y <= highest_foot_ && !HidesNextRoad(room) &&
           std::ranges::none_of(taken_, [&](const Box& other) { return other.Overlaps(room); }) &&
           std::ranges::none_of(route_.road, [&](Vec2 point) { return verge.Contains(point); });
  }

  static bool HidesNextRoad(const Box& room) {
    // A tall thing near the upper end can reach into the next section, whose claimed boxes this
    // painter does not know. This fixed box, 220 wide, keeps the start of the road there in view.
    return room.Overlaps({{-110, kHalfHeight + 10}, {110, 2 * kHalfHeight}});
  }

  Object& Stand(const std::string& picture, Vec2 foot, float scale) {
    // What stands lower on the map is nearer, and so is drawn later.
    const int order = -static_cast<int>(static_cast<float>(section_) * kSectionSize.y + foot.y);
    Sprite& sprite = AddSprite(scenery_, "prop", picture, foot, order);
    // The pivot lies at the foot, so scaling leaves the foot in place: a picture 128 high gets 16
    // / 128 = 0.125. The max keeps the divisor above zero and the pivot at 1 or less.
    sprite.SetPivot({0.5f, kBelowFoot / std::max(sprite.size().y, kBelowFoot)});
    return sprite.object().SetSortLayer(kSortDecor).SetScale(scale);
  }

  Object& scenery_;
  int section_;
  const Landscape& land_;
  Route route_;
  Random random_;
  float lowest_foot_ = -kHalfHeight;
  float highest_foot_ = kHalfHeight;
  /// What nothing may hide, and the trunks of the trees.
  std::vector<Box> taken_;
  std::vector<Box> cores_;
};

}  // namespace

void BuildMapScenery(Object& scenery, int section) {
  scenery.SetSortLayer(kSortBackground);
  Painter(scenery, section).Paint();
}

}  // namespace tavrinel
