/*
 * Builds the bar along the top of the play screen and hands its live parts to the HUD, the board's
 * links and the layer manager. BuildTopBar anchors the bar to the root and then fills it with the
 * goal counter, the time gauge and the score bar, while the flying stars hang from the root
 * itself. The goal icons, the ceiling goal, the time gauge, the lit stars and the flying stars
 * start inactive, so they appear only once something activates them through the references stored
 * here.
 */
#include "board/levels/levels.h"
#include "board/state/game_type.h"
#include "engine/graphics/particles.h"
#include "scenes/play/interface_parts.h"
#include "ui/play/time_gauge.h"

namespace tavrinel {
namespace {

constexpr float kMiddle = -30;
// The goal icons and the ceiling goal's icon share this spot, and the gauge's dial sits one unit
// below it, so two of them shown together would overlap.
constexpr Vec2 kGoalIcon{-208, kMiddle};
constexpr float kGoalText = -147;
constexpr Vec2 kScoreBar{30, -42};
constexpr float kScoreBarWidth = 246;

void AddGoalCounter(const InterfaceParts& parts, Object& bar) {
  Object& goal = bar.AddChild("levelTarget", kGoalIcon);
  const auto icon = [&](const char* name, std::string_view picture) -> Object& {
    return kit::AddPicture(goal, name, picture, {0, 0}, 52).SetActive(false);
  };
  auto& icons = goal.Add<target>();
  icons.topTarget = icon("topTarget", "scenery/top_marker");
  Sprite& rescue = *icon("saveTarget", GoalPicture(kRescue)).Get<Sprite>();
  // The picture is looked up when the icon is shown, not while the bar is built, so that it
  // follows the level's first_animal() at that moment. The plain kRescue picture serves until
  // then.
  rescue.object().Add<WhenShown>(
      [&rescue] { rescue.SetPicture(GoalPicture(kRescue, Levels::Instance()->first_animal())); });
  icons.saveTarget = rescue.object();
  icons.xhuanzhuanTarget = icon("xhuanzhuanTarget", GoalPicture(kTurningMonster));
  icons.diaoluoTarget = icon("diaoluoTarget", GoalPicture(kBears));
  icons.diaoluoTiger = icon("diaoluoTiger", GoalPicture(kLions));
  icons.diaoluoDragon = icon("diaoluoDragon", GoalPicture(kDragons));
  icons.energy = icon("energy", GoalPicture(kTurningEnergy));
  parts.hud.levelTarget = icons;
  parts.board.links.SavaAnimationEndPos = goal;
  // The links and the HungBoard each keep their own end position, so both are given the same
  // object. CreateParent must already be set and carry a HungBoard when the bar is built.
  parts.board.links.CreateParent->Get<HungBoard>()->SavaAnimationEndPos = goal;

  Object& counter = bar.AddChild("counter", {kGoalText, kMiddle + 1});
  // The current number is right-aligned and ends at -8, the target is left-aligned and starts at
  // 8. Both therefore grow away from the dot between them, and "7/30" can become "12/30" without
  // moving it.
  const auto number = [&](const char* name, Align align, float x) -> Label& {
    TextStyle style = kit::BodyText(27, 27);
    style.align = align;
    return AddLabel(counter, name, "0", style, {x, 0});
  };
  auto& labels = counter.Add<numChanged>();
  labels.CurrentNumber = number("CurrentNumber", Align::kRight, -8);
  labels.dot = AddLabel(counter, "dot", "/", kit::BodyText(24));
  labels.TargetNumber = number("TargetNumber", Align::kLeft, 8);
  parts.hud.n_change = labels;

  // Uses the same icon and text positions as the goal and its counter, so it takes their place and
  // must not be shown along with them.
  Object& ceiling = bar.AddChild("ceiling goal").SetActive(false);
  kit::AddPicture(ceiling, "icon", GoalPicture(kCeiling), kGoalIcon, 50);
  AddLabel(ceiling, "text", "Clear all", kit::BodyText(17), {kGoalText, kMiddle + 1});
  parts.hud.ceiling_goal = ceiling;
}

void AddTimeGauge(const InterfaceParts& parts, Object& bar) {
  Object& gauge = bar.AddChild("time gauge").SetActive(false);
  auto& control = gauge.Add<TimeShowControl>();
  Object& dial = AddSprite(gauge, "dial", "ui/play/dial", kGoalIcon - Vec2{0, 1}).object();
  // Eight segments turned by 45 degrees each fill the circle; the one with i = 3 stands at 135.
  // They start at scale 0, so the dial looks empty, and image_list keeps them in the order of
  // their angles.
  for (int i = 0; i < 8; ++i) {
    Object& segment = AddSprite(dial, "segment", "ui/play/dial_segment").object();
    control.image_list.emplace_back(
        segment.SetLocalRotation(45.0f * static_cast<float>(i)).SetScale(0));
  }
  AddSprite(dial, "glass", "ui/play/dial_glass");
  control.text_num = AddLabel(gauge, "text_num", "0", kit::BodyText(31), {kGoalText, kMiddle + 1});
  // The clip finds the dial by its child name, so the two strings must agree. The swing is over
  // after 0.34 s, which leaves the dial at rest for the other 0.86 s of each loop.
  control.aniSet = gauge.Add<Animation>().AddClip(
      "default", Clip(1.2f).Looping().Turn("dial", {{0, 0}, {0.08f, 7}, {0.2f, -5}, {0.34f, 0}}));
  parts.hud.time_gauge = gauge;
}

/// An empty slot on the score bar, and in it the hidden star that lights it.
Object& AddStarSlot(Object& bar, int star, const char* name) {
  // Star n marks n thirds of the bar's width, measured from its middle and moved 3 to the left:
  // stars 1, 2 and 3 get -44, 38 and 120.
  const float x = kScoreBarWidth * (static_cast<float>(star) / 3 - 0.5f) - 3;
  Object& slot = kit::AddIcon(bar, "star_empty", kScoreBar + Vec2{x, 2}, 34);
  Object& lit = slot.AddChild(name).SetActive(false);
  kit::AddIcon(lit, "star", {0, 0}, 38);
  AddSparkBurst(lit, 44);
  lit.Add<Animation>(Clip(0.5f).Scale("star", {{0, 1.7f}, {0.5f, 1, Ease::kOutBounce}}));
  // The lit star is returned, not the slot, since it is the part to be switched on; the empty star
  // stays in view behind it.
  return lit;
}

// Flight chooses the component, which must be built from the board and convert to StarFlight. The
// sign of side bends the path to the left or right, and its size sets how far.
template <class Flight>
StarFlight& AddFlyingStar(const InterfaceParts& parts, const char* name, float side) {
  Object& star = parts.root.AddChild(name).SetSortLayer(kSortFlyers).SetActive(false);
  AddParticles(star, "trail",
               {.pictures = {"ui/kit/sparkle"},
                .rate = 45,
                .loop = true,
                .life = {0.35f, 0.7f},
                .radius = {0, 10},
                .speed = {5, 30},
                .gravity = {0, -70},
                .size = {9, 18},
                .size_over_life = {1, 0.2f},
                .colors = {Color{}, Color::Hex(0xffe873)},
                .world = true});
  Object& body = SpringsIn(star.AddChild("body"));
  kit::AddRays(body, {0, 0}, 84);
  kit::AddIcon(body, "star", {0, 0}, 38).Add<IdleMotion>(Idle{.period = 0.7f, .rock = 16});
  StarFlight& flight = star.Add<Flight>(parts.board);
  // Only x is scaled by side, so the heights are the same for all three stars. The widest point is
  // 150 for a side of 1 and -120 for -0.8.
  flight.myTween = {{0, -20}, {side * 90, -60}, {side * 150, 40}, {side * 40, 190}, {0, 0}};
  return flight;
}

void AddScoreBar(const InterfaceParts& parts, Object& bar) {
  BoardLinks& links = parts.board.links;
  ProgressBar& progress = kit::AddBar(bar, "score bar", kScoreBar, kScoreBarWidth).Smooth();
  parts.hud.p_change = progress.object().Add<ProgressChange>(progress);
  // The text is left-aligned, so x is its left edge: 30 - 246 / 2 + 5 = -88, five units inside the
  // bar's left end.
  links.levelScore = AddLabel(bar, "levelScore", "0", kit::LeftAligned(kit::OutlinedText(21, 110)),
                              {kScoreBar.x - kScoreBarWidth / 2 + 5, -15});
  TextStyle level_style = kit::OutlinedText(16);
  level_style.color = Color::Hex(0xffe9c0);
  level_style.align = Align::kRight;
  Label& level = AddLabel(bar, "stageNum", "", level_style, {kScoreBar.x + 112, -14});
  level.object().Add<ShowLevel>(level);

  links.StarImageLeft = AddStarSlot(bar, 1, "StarImageLeft");
  links.StarImageMiddle = AddStarSlot(bar, 2, "StarImageMiddle");
  links.StarImageRight = AddStarSlot(bar, 3, "StarImageRight");

  auto& stars = bar.Add<starManager>();
  // These read the links back, so the three slots have to be added before this point.
  stars.LeftPos = links.StarImageLeft;
  stars.MiddlePos = links.StarImageMiddle;
  stars.RightPos = links.StarImageRight;
  stars.starLeftMove = AddFlyingStar<starmoveLeft>(parts, "starLeftMove", -1);
  stars.starMiddleMove = AddFlyingStar<starmoveMiddle>(parts, "starMiddleMove", 1);
  stars.starRightMove = AddFlyingStar<starmoveRight>(parts, "starRightMove", -0.8f);
  parts.hud.starMoveScript = stars;
}

}  // namespace

void BuildTopBar(const InterfaceParts& parts) {
  Object& bar = AddAnchored(parts.root, "top bar", Anchor::kTop);
  // The pivot at the top centre makes the beam hang down from the screen's edge.
  AddSprite(bar, "beam", "ui/play/top_bar").SetPivot({0.5f, 1});
  kit::AddPill(bar, "goal plate", {-163, kMiddle}, 120);
  AddGoalCounter(parts, bar);
  AddTimeGauge(parts, bar);
  AddScoreBar(parts, bar);
  parts.layer.ButtonPause =
      kit::AddIconButton(bar, "ButtonPause", {206, kMiddle - 1}, "pause", kit::Hue::kGreen,
                         parts.Call(&MainLayerManager::gamepause), 54);
}

}  // namespace tavrinel
