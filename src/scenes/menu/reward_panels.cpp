/*
 * Builds three of the menu's panels, the tasks, the daily reward and the lucky wheel, as children
 * of the menu's object. Each builder lays out cards, labels and buttons, then stores them in the
 * fields of components such as `TaskItem`, `RewardPanel` and `LuckySpin`, through which the panels
 * are driven afterwards. Button actions hold references to those components, so components and
 * actions must live and die with the same panel. Several labels start with empty text and several
 * objects start hidden. The coin fountains are built with their panels and stay idle until a claim
 * or a collection plays them.
 */
#include <array>

#include "board/state/audio_manager.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "engine/graphics/particles.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_parts.h"
#include "ui/map/scroll_limits.h"
#include "ui/menu/daily_reward.h"
#include "ui/menu/lucky_wheel.h"
#include "ui/menu/tasks.h"

namespace tavrinel {
namespace {

using namespace kit;

constexpr float kRowHeight = 130;
constexpr float kListHeight = kRowHeight * TaskItem::kKinds;
// The window is shorter than the list by exactly the travel between the control's two limits, so a
// full scroll uncovers the whole list and no more. A change to the row height or the number of
// kinds carries through to it.
constexpr float kWindowHeight =
    kListHeight - (PanelMoveControl::kHighest - PanelMoveControl::kLowest);

/// By kind of task.
constexpr std::array<const char*, TaskItem::kKinds> kTaskPictures{
    "ui/large/gift",   "figures/stills/fox_cheer", "ui/large/star",
    "ui/large/trophy", "bubbles/bubble_12",        "bubbles/bubble_11",
    "ui/icons/swap",   "launcher/slingshot",       "bubbles/bubble_13"};

/// A fountain of coins that waits for `Play`.
Particles& AddCoinFountain(Object& parent, Vec2 position) {
  // Directions run anticlockwise with 90 straight up, so the coins leave within 45 degrees of the
  // vertical. The fastest, at 420 against a pull of 900, climbs 420² / 1800 = 98 units in about
  // 0.47 seconds, and even the shortest life of 0.7 seconds leaves it time to start falling.
  return AddParticles(parent, "coin fountain",
                      {.pictures = {"ui/icons/coin"},
                       .burst = 16,
                       .life = {0.7f, 1.1f},
                       .direction = {45, 135},
                       .speed = {220, 420},
                       .gravity = {0, -900},
                       .size = {22, 34},
                       .tumble = {1, 2},
                       .order = 1},
                      position)
      .WaitForPlay();
}

void Shower(Particles& fountain) {
  fountain.Play();
  AudioManager::Instance()->PlaySound("lean_coin");
}

// `kind` counts from 1. The row's item is returned so that the panel can list it with its control.
TaskItem& AddTaskRow(Object& list, int kind) {
  const std::string name = std::to_string(kind);
  // Rows hang down from the content's origin: kind 1 is centred at -65, kind 2 at -195. The card
  // is 8 lower than its row, which leaves the gap to the next one.
  Object& row = AddCard(list, "task" + name, {0, kRowHeight * (0.5f - static_cast<float>(kind))},
                        {368, kRowHeight - 8});
  auto& item = row.Add<TaskItem>();
  // This label is never meant to be seen here: it is switched off at once and just carries the
  // kind as text, the same string that the claim button hands to `onButtonClick`.
  item.labelEdit = AddLabel(row, "kind", name, {});
  item.labelEdit->object().SetActive(false);

  // Kinds start at 1 and the array at 0. `at` throws for a kind outside the table instead of
  // reading past it.
  AddPicture(AddInset(row, "well", {-126, 1}, {94, 96}), "picture", kTaskPictures.at(kind - 1),
             {0, 0}, 72);
  TextStyle wording = LeftAligned(BodyText(24, 240));
  wording.wrap = false;
  item.description = AddLabel(row, "description", "", wording, {-68, 30});
  item.CoinLabel =
      AddCoinAmount(row, "reward", {128, -20}, "", 25).Child(names::kCoinAmount)->Get<Label>();

  item.progress = AddBar(row, "progress", {10, -20}, 160, true);
  Object& bar = item.progress->object();
  TextStyle figure = OutlinedText(17, 66);
  // The slash stays in the middle while the target is aligned left on its right and the current
  // count aligned right on its left, so longer numbers grow away from it. `figure` turns to right
  // alignment only after the target label has been made from it.
  AddLabel(bar, "of", "/", figure);
  item.maxLabel = AddLabel(bar, "target", "", LeftAligned(figure), {7, 0});
  figure.align = Align::kRight;
  item.currentLabel = AddLabel(bar, "current", "", figure, {-7, 0});

  // The button lies almost exactly over the progress bar. `name` is copied because the local
  // string ends with this function, while `item` belongs to the row. The fountain is created once,
  // as the capture is initialised, and every press plays that same one.
  item.getReward = AddTextButton(row, "claim", {8, -21}, {.text = "Claim", .size = {152, 52}},
                                 [&item, name, &fountain = AddCoinFountain(row, {110, -20})] {
                                   Shower(fountain);
                                   item.onButtonClick(name);
                                 });
  item.finishedMark = AddIcon(row, "tick", {-98, -28}, 48);
  return item;
}

// Lays the days out from 1 in rows of three: day 5 gets column 0 and row 1, so it stands at (0,
// -122). The last day is as wide as a full row, 3 * 110 plus two gaps of 8, and is centred. It
// therefore needs a row to itself, which holds only when the number of days is one more than a
// multiple of three.
void AddDayCell(Object& cells, int day) {
  const bool last = day == GameDataManager::kRewardDays;
  const int column = (day - 1) % 3 - 1;
  const int row = (day - 1) / 3;
  const Vec2 size{last ? 346 : 110, 116};
  Object& cell = cells.AddChild(std::to_string(PanelDailyReward::kCellBase + day),
                                {last ? 0 : column * 118, row * -122});
  auto& state = cell.Add<RewardPanel>();
  // Both cards take the same place and size, the first in the highlighted style, so that the cell
  // can change its look by switching between them.
  state.back1 = AddCard(cell, "come", {0, 0}, size, true);
  state.back2 = AddCard(cell, "to come", {0, 0}, size);

  const std::string title = "Day " + std::to_string(day);
  const std::string coins = std::to_string(PanelDailyReward::CoinsOf(day));
  if (last) {
    AddLabel(cell, "day", title, BodyText(28), {-108, 2});
    AddIllustration(cell, "ui/large/chest", {0, 4}, 104);
    AddLabel(cell, "coins", coins, GoldText(44), {108, 2});
  } else {
    AddLabel(cell, "day", title, BodyText(20), {0, 40});
    // The icon grows with the day, from 42.5 on day 1 to 50 on day 4, and turns from one coin into
    // a pile on day 3.
    AddIcon(cell, day < 3 ? "coin" : "coins", {0, 5}, 40 + 2.5f * static_cast<float>(day));
    AddLabel(cell, "coins", coins, OutlinedText(26), {0, -36});
  }
  state.Sprite1 =
      AddPicture(cell, std::string(names::kCollectedMark), "ui/icons/tick", {34, 10}, 40);
  // The second track finds the tick by its name, so the tick above must keep that name. It drops
  // from 2.6 times its size and settles at 0.35 seconds, while the cell is still easing back from
  // its swell.
  cell.Add<Animation>().AddClip(
      "DailyAward",
      Clip(0.5f)
          .Scale("", {{0, 1}, {0.15f, 1.14f}, {0.5f, 1, Ease::kOutBack}})
          .Scale(std::string(names::kCollectedMark), {{0, 2.6f}, {0.35f, 1, Ease::kOutBounce}}));
}

// The display is hidden when it is returned. Its amount is empty and must be filled in before it
// is shown.
Object& AddPrizeDisplay(Object& parent, Vec2 position) {
  Object& prize = parent.AddChild("prize", position).SetActive(false);
  prize.Add<Popup>();
  AddCard(prize, "card", {0, 0}, {250, 92}, true);
  AddRays(prize, {-58, 4}, 190);
  AddPicture(prize, std::string(names::kPrizePicture), "ui/large/coins", {-58, 8}, 84);
  AddLabel(prize, std::string(names::kPrizeAmount), "", OutlinedText(44), {52, 2});
  return prize;
}

}  // namespace

void AddTaskPanel(MainMenu& menu, const std::function<void()>& on_close) {
  // `on_close` is copied because the caller's function may be gone by the time the panel is
  // closed. The panel is hidden before the callback runs.
  const auto close = [&menu, on_close] {
    menu.hideTaskPanel();
    on_close();
  };
  Object& panel =
      AddPanel(menu.object(), "TaskPanel",
               {.heading = "Tasks", .size = {448, 580}, .on_close = close, .dimmed = true});
  // Shares its centre with the window below and is 12 higher, which leaves a margin of 6 above and
  // below the rows.
  AddInset(panel, "well", {0, -16}, {388, kWindowHeight + 12});
  Object& window = panel.AddChild("list", {0, -16});
  auto& view = window.Add<ScrollView>(Vec2{380, kWindowHeight});
  view.SetContentHeight(kListHeight);
  window.Add<PanelMoveControl>();

  auto& control = panel.Add<TaskItemControl>();
  // The rows are added in order of kind, and the control receives them in that same order.
  for (int kind = 1; kind <= TaskItem::kKinds; ++kind) {
    control.ItemControl.emplace_back(AddTaskRow(view.content(), kind));
  }
  menu.TaskPanel = panel;
}

void AddDailyReward(MainMenu& menu) {
  // The component is looked up at the press because it does not exist yet: the panel needs this
  // action before `PanelDailyReward` can be added to it.
  const auto close = [&menu] { menu.object().GetInChildren<PanelDailyReward>()->CLoseLayer(); };
  // Above the other panels: the marker may open one while this is up.
  Object& panel = AddPanel(menu.object(), "DailyRewardPanel",
                           {.heading = "Daily Reward",
                            .size = {430, 570},
                            .on_close = close,
                            .dimmed = true,
                            .sort_layer = kSortPanels + 1});
  auto& daily = panel.Add<PanelDailyReward>();
  daily.rewardSprite = panel.AddChild("days", {0, 168});
  for (int day = 1; day <= GameDataManager::kRewardDays; ++day)
    AddDayCell(*daily.rewardSprite, day);
  // The area is a little smaller than an ordinary day's cell of 110 by 116, so the sparkles stay
  // within one cell.
  daily.particleDailyReward = AddParticles(panel, "glitter",
                                           {.pictures = {"ui/kit/sparkle"},
                                            .rate = 9,
                                            .loop = true,
                                            .prewarm = true,
                                            .life = 0.9f,
                                            .area = {104, 108},
                                            .size = {14, 30},
                                            .size_over_life = {0, 1, 0}})
                                  .object();

  constexpr Vec2 kButton{0, -198};
  // Shares its place with the collect button and stays hidden until the reward is taken. It is
  // made first because the collect action refers to it.
  Object& done = AddTextButton(panel, "done", kButton,
                               {.text = "Great!", .hue = Hue::kBlue, .size = {230, 70}}, close);
  done.SetActive(false);
  // The fountain is a child of the glitter, so the coins burst from wherever the glitter stands.
  // `particleDailyReward` must be set before this call, since the capture dereferences it straight
  // away.
  daily.rewardBtn = AddTextButton(
      panel, "collect", kButton, {.text = "Collect", .size = {230, 70}},
      [&daily, &done, &fountain = AddCoinFountain(*daily.particleDailyReward, {0, 0})] {
        daily.Reward();
        Shower(fountain);
        done.SetActive(true);
      });
  // Comes last, so that whatever runs when the panel is shown finds the days, the glitter and the
  // button already linked.
  panel.SetActive(true);
}

void AddLuckyWheel(MainMenu& menu) {
  // Reads `Panel_Lucky` when pressed, not now: the field is filled in only at the end of this
  // function.
  const auto close = [&menu] { menu.Panel_Lucky->Get<PanelLucky>()->CLoseLayer(); };
  Object& panel =
      AddPanel(menu.object(), "LuckyPanel",
               {.heading = "Lucky Wheel", .size = {430, 600}, .on_close = close, .dimmed = true});
  auto& lucky = panel.Add<PanelLucky>();
  auto& wheel = panel.Add<LuckySpin>();
  lucky.wheel = wheel;

  constexpr Vec2 kHub{0, 76};
  AddSprite(panel, "disc", "ui/wheel/disc", kHub);
  wheel.ArrowIcon = AddSprite(panel, "arrow", "ui/wheel/arrow", kHub).object();
  AddIcon(panel, "gift", {152, -78}, 62).SetLocalRotation(-10).Add<Button>(Vec2{56, 56}, [&lucky] {
    lucky.GiftCard();
  });

  wheel.MyCoin = AddPill(panel, "my coins", {0, -126}, 150);
  AddIcon(*wheel.MyCoin, "coin", {-58, 0}, 46);
  AddLabel(*wheel.MyCoin, std::string(names::kCoinAmount), "", BodyText(26, 96), {14, 1});

  Object& spin = AddTextButton(panel, "spin", {0, -208}, {.text = "Spin", .size = {270, 76}},
                               [&lucky] { lucky.LuckySpinBtn(); });
  // Moves the caption left to make room for the word "FREE" and the price, which take nearly the
  // same spot on the right of the button.
  spin.Child("text")->SetLocalPosition({-56, 5});
  wheel.spinLabel = AddLabel(spin, "free", "FREE", GoldText(34), {50, 5}).object();
  wheel.spinCoin = AddCoinAmount(spin, "price", {38, 5}, "", 32);
  wheel.LuckySprite = AddPrizeDisplay(panel, kHub);
  menu.Panel_Lucky = panel;
}

}  // namespace tavrinel
