/*
 * Builds the controls around the slingshot: the swap button, the two boosters and the streak bar.
 * Each part is created hidden, idle or off to the side, then handed to the layer, the board's
 * links or the HUD, which bring it into play. The launcher must have been built first, because the
 * swap button takes its place from `bullbegin`.
 */
#include "board/grid/catalogue.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/screen.h"
#include "scenes/play/interface_parts.h"

namespace tavrinel {
namespace {

void AddSwapButton(const InterfaceParts& parts) {
  // The waiting bubble lives in world space and the button in interface units, so its position has
  // to be converted. This happens once, at building time.
  const Vec2 waiting_bubble =
      Screen::Convert(parts.board.links.bullbegin->position(), Space::kWorld, Space::kInterface);
  Object& swap = parts.root.AddChild("Exchange", waiting_bubble).SetSortLayer(kSortLauncher);
  SpringsIn(swap.SetActive(false));
  swap.Add<Button>(Vec2{66, 66}, parts.Call(&MainLayerManager::ExchangeBull));
  kit::AddPicture(swap, "arrows", "launcher/swap_arrows", {0, 0}, 66)
      .Add<IdleMotion>(Idle{.spin = -30});
  parts.layer.Exchange = swap;
}

/// Gives the label of the booster's stock.
Label& AddBoosterButton(const InterfaceParts& parts, const char* name, int booster, float y) {
  // `Panel_Props` must already exist, as the button becomes its child.
  Object& button =
      kit::AddPicture(*parts.layer.Panel_Props, name, "ui/kit/round_cream", {0, y}, 62);
  // Captures the layer itself and not `parts`, which need not outlive the building.
  button.Add<Button>(Vec2{62, 62},
                     [&layer = parts.layer, booster] { layer.ExchangeShootBull(booster); });
  // One number picks both the bubble's picture and the shot that a press asks for.
  kit::AddPicture(button, "icon", "bubbles/bubble_" + std::to_string(booster), {0, 1}, 42);
  return kit::AddBadge(button, "stock", {19, -20});
}

void AddBoosterButtons(const InterfaceParts& parts) {
  parts.layer.Panel_Props =
      SpringsIn(parts.root.AddChild("Panel_Props", {204, -186}).SetActive(false));
  parts.board.links.p_clean = AddBoosterButton(parts, "clean", kCleanShot, 33);
  parts.board.links.p_color = AddBoosterButton(parts, "rainbow", kRainbowShot, -33);
}

void AddStreakBar(const InterfaceParts& parts) {
  constexpr float kSlide = 70;
  constexpr Vec2 kReward{0, 66};
  // The holder stands 70 to the left of the bar's place on show. The clips move only the bar
  // inside it, from 0 to 70 and back, so the bar rests at -217 when it is out.
  Object& holder = parts.root.AddChild("streak", {-217 - kSlide, -116});
  Object& bar = holder.AddChild("bar");
  auto& streak = holder.Add<RewardProgress>();
  // The pictures are picked by index, so their order is fixed: below, 2 is the filling, 3 the tube
  // and 4 the number three.
  streak.spriteSet = {
      "ui/play/streak_fill_timed", "ui/play/streak_tube_timed", "ui/play/streak_fill",
      "ui/play/streak_tube",       "ui/play/streak_3",          "ui/play/streak_4",
      "ui/play/streak_5",          "ui/play/streak_3_timed",    "ui/play/streak_4_timed",
      "ui/play/streak_5_timed",    "bubbles/bubble_14"};
  streak.ani = holder.Add<Animation>()
                   .AddClip("rewardProgress",
                            Clip(0.4f).MoveX("bar", {{0, 0}, {0.4f, kSlide, Ease::kOutBack}}))
                   .AddClip("rewardProgressOut",
                            Clip(0.3f).MoveX("bar", {{0, kSlide}, {0.3f, 0, Ease::kInBack}}));
  // Makes the bar pulse, but is switched off until it is wanted.
  streak.progressTween = bar.Add<IdleMotion>(Idle{.period = 0.5f, .swell = 0.04f});
  streak.progressTween->SetEnabled(false);

  streak.backSprite = AddSprite(bar, "tube", streak.spriteSet[3]);
  streak.foreSprite = AddSprite(bar, "filling", streak.spriteSet[2]);
  // Needs the filling's sprite, which is why that is made first. The glass and the socket follow
  // so as to lie over it.
  streak.pro = bar.Add<ProgressBar>(*streak.foreSprite, ProgressBar::Growth::kUpward).Smooth();
  AddSprite(bar, "glass", "ui/play/streak_glass");
  kit::AddPicture(bar, "socket", "ui/kit/round_cream", kReward, 42);
  streak.streakSprite = AddSprite(bar, "reward", "bubbles/bubble_13", kReward).SetSize({32, 32});

  streak.streakNumber = AddSprite(bar, "number", streak.spriteSet[4], {4, -62});
  streak.streakNumber->object().SetActive(false);
  // This animation sits on the bar, apart from the holder's, so the number can pop while the bar
  // is sliding.
  streak.spriteImage = bar.Add<Animation>().AddClip(
      "default", Clip(0.45f).Scale("number", {{0, 2}, {0.45f, 1, Ease::kOutBack}}));
  // The sparks rise through the tube, at most 50 * 0.9 = 45 units each.
  streak.smallParticle = AddParticles(bar, "smallParticle",
                                      {.pictures = {"ui/kit/sparkle"},
                                       .rate = 14,
                                       .loop = true,
                                       .life = {0.5f, 0.9f},
                                       .area = {28, 100},
                                       .direction = 90,
                                       .speed = {20, 50},
                                       .size = {8, 16},
                                       .size_over_life = {0, 1, 0}})
                             .object()
                             .SetActive(false);
  // Placed over the reward. It bursts each time it is made active, so it has to start inactive.
  streak.bigParticle = AddSparkBurst(bar, 80).SetLocalPosition(kReward).SetActive(false);
  parts.hud.streak = streak;
}

}  // namespace

void BuildLauncherWidgets(const InterfaceParts& parts) {
  AddSwapButton(parts);
  AddBoosterButtons(parts);
  AddStreakBar(parts);
}

}  // namespace tavrinel
