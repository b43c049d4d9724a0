/*
 * Builds the panels that put something on sale during play: two that let a lost level go on, two
 * that sell a booster, and a notice for a player short of coins. BuildOffers runs three builders,
 * which hang the panels under parts.root and keep them in the layer, the continue offers in the
 * board's links as well, so that later code can show and fill them. Presses go back to
 * MainLayerManager through parts.Call. Text that changes during play starts blank here; the purse
 * and the goal icons are refreshed by WhenShown callbacks.
 */
#include "board/levels/levels.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "scenes/play/interface_parts.h"

namespace tavrinel {
namespace {

using kit::Hue;
using Layer = MainLayerManager;

/// Where an offer shows what it sells.
constexpr Vec2 kGain{0, 60};

/// What an offer says is still missing.
struct Shortfall {
  // Doubles as the index into links.loseText and as the number in the line's object name, so a
  // type may stand in the table just once; a second entry would replace the first one's link.
  GameType type;
  const char* words;
};

// A type gets a line only by standing here, and this file sets no loseText link for one that is
// absent. kTimed goes on the time offer, the other seven on the shots offer.
constexpr Shortfall kShortfalls[] = {
    {kTimed, "Rows to clear"},    {kTopRow, "Places to clear"},
    {kRescue, "Animals to free"}, {kTurningMonster, "Bubbles to pop"},
    {kBears, "Bears to catch"},   {kTurningEnergy, "Bubbles to pop"},
    {kLions, "Lions to catch"},   {kDragons, "Dragons to catch"},
};

/// The player's coins, on a plate that hangs at the panel's lower edge.
void AddPurse(Object& panel, float y) {
  // The plate is centred on the y passed in. The callers pass half the panel's height less 8, as
  // 262 for a height of 540 and 212 for 440, so the plate straddles the lower edge.
  Object& plate = kit::AddPill(panel, "purse", {0, y}, 190);
  AddLabel(plate, "words", "You have", kit::BodyText(19), {-42, 1});
  kit::AddIcon(plate, "coin", {13, 1}, 26);
  Label& coins = AddLabel(plate, "coins", "", kit::LeftAligned(kit::BodyText(22, 54)), {29, 1});
  // Coins may be earned or spent between two showings, so the number is read again in the callback
  // and not fixed here. The callback keeps a reference to the label, which is a child of the plate
  // and must stay there as long as the callback does.
  plate.Add<WhenShown>(
      [&coins] { coins.SetNumber(GameDataManager::Instance()->getCoinCountNumber()); });
}

// Lays out what both continue offers share and leaves two gaps to the caller: the empty well at
// height 170, where the loseText lines go, and the rays at kGain, where the picture goes. The
// style names no on_close; refusing goes through "Give up", which runs cancelPlanBuy for either
// offer.
Object& AddContinueOffer(const InterfaceParts& parts, const char* name, const char* heading,
                         const char* gain, void (Layer::*buy)()) {
  Object& panel = kit::AddPanel(parts.root, name, {.heading = heading, .size = {400, 540}});
  kit::AddInset(panel, "well", {0, 170}, {330, 64});
  kit::AddRays(panel, kGain, 200);
  AddLabel(panel, "gain", gain, kit::GoldText(40), {0, -28});
  AddLabel(panel, "words", "Continues left:", kit::BodyText(20), {-9, -68});
  // Left blank here. It is named by a shared constant, not a literal, so the code that writes the
  // count can find it under the same name.
  AddLabel(panel, std::string(names::kOffersLeft), "", kit::BodyText(20), {64, -68});
  kit::AddTextButton(panel, "buy", {0, -122},
                     {.text = "Play on", .price = G::price_bubbles, .size = {270, 68}},
                     parts.Call(buy));
  kit::AddTextButton(panel, "refuse", {0, -192},
                     {.text = "Give up", .hue = Hue::kRed, .size = {180, 52}},
                     parts.Call(&Layer::cancelPlanBuy));
  AddPurse(panel, -262);
  return panel;
}

void AddFiveBubbles(Object& panel) {
  // Offsets from kGain, two above and three below: the first bubble lands at {-28, 86}.
  constexpr Vec2 kPlaces[] = {{-28, 26}, {28, 26}, {-56, -22}, {56, -22}, {0, -22}};
  // The counter picks the picture and the phase together: bubble_1 starts at 0.2 and bubble_5 at
  // 1.0, so they do not bob in step. A sixth place would need a picture named bubble_6.
  for (int colour = 1; const Vec2& place : kPlaces) {
    kit::AddPicture(panel, "bubble", "bubbles/bubble_" + std::to_string(colour), kGain + place, 56)
        .Add<IdleMotion>(Idle{.phase = 0.2f * static_cast<float>(colour), .drift = {0, 2.5f}});
    ++colour;
  }
}

void AddContinueOffers(const InterfaceParts& parts) {
  BoardLinks& links = parts.board.links;
  // The layer and the board's links get the same panel. Both offers must be linked before the loop
  // below, which hangs its lines on them through the links.
  parts.layer.plan_bubble = links.planbuybubble =
      AddContinueOffer(parts, "plan_bubble", "Out of Shots!", "+5 shots", &Layer::Plan_buy_bubbles);
  parts.layer.plan_time = links.planbuytime = AddContinueOffer(
      parts, "plan_time", "Time Is Up!", "+20 on the clock", &Layer::Plan_buy_times);
  AddFiveBubbles(*links.planbuybubble);
  kit::AddPicture(*links.planbuytime, "clock", "ui/large/clock", kGain, 130)
      .Add<IdleMotion>(Idle{.period = 1.2f, .rock = 5});

  for (const auto& [type, words] : kShortfalls) {
    Object& offer = type == kTimed ? *links.planbuytime : *links.planbuybubble;
    // The lines of an offer all lie at the same spot over the well, so they start hidden, and no
    // more than one of them should be active at a time.
    Object& line = offer.AddChild("loseText" + std::to_string(type), {0, 170}).SetActive(false);
    Sprite& icon = *kit::AddPicture(line, "icon", GoalPicture(type), {-128, 1}, 54).Get<Sprite>();
    // Which animal is wanted depends on the level, so the picture is chosen anew in the callback
    // with first_animal(). The picture set above is just a first one. The lambda takes its own
    // copy of the type, since the loop variable is gone by the time it runs.
    line.Add<WhenShown>([&icon, game_type = type] {
      icon.SetPicture(GoalPicture(game_type, Levels::Instance()->first_animal()));
    });
    AddLabel(line, "words", words, kit::LeftAligned(kit::BodyText(24)), {-92, 0});
    AddLabel(line, std::string(names::kStillMissing), "", kit::OutlinedText(36, 56), {124, 1});
    links.loseText[type] = line;
  }
}

// Holds what differs between the booster offers. The close operation serves twice, for the panel's
// own closing and for the grey button.
struct BoosterOffer {
  const char* name;
  const char* heading;
  const char* picture;
  const char* words;
  void (Layer::*buy)();
  void (Layer::*close)();
};

Object& AddBoosterOffer(const InterfaceParts& parts, const BoosterOffer& offer) {
  Object& panel = kit::AddPanel(parts.root, offer.name,
                                {.heading = offer.heading,
                                 .size = {400, 440},
                                 .on_close = parts.Call(offer.close),
                                 .dimmed = true});
  kit::AddIllustration(panel, offer.picture, {0, 84}, 120);
  AddLabel(panel, "words", offer.words, kit::BodyText(25, 310), {0, -34});
  // Both buttons get the same place, words and price and differ in hue and action: the green one
  // buys, the grey one just closes the offer. As they cover each other exactly, one of them at a
  // time is meant to be seen, and the caller hands both to the layer for that.
  const auto button = [&](const char* name, Hue hue, kit::Action action) -> Object& {
    return kit::AddTextButton(panel, name, {0, -126}, {"Buy", hue, "", G::price_props, {220, 68}},
                              std::move(action));
  };
  button("buy", Hue::kGreen, parts.Call(offer.buy));
  button("greyed", Hue::kGrey, parts.Call(offer.close));
  AddPurse(panel, -212);
  return panel;
}

void AddBoosterOffers(const InterfaceParts& parts) {
  Layer& layer = parts.layer;
  layer.plan_clean = AddBoosterOffer(parts, {"plan_clean", "Rocket", "ui/play/clean_bomb",
                                             "It clears ten rows straight up from where it lands.",
                                             &Layer::Plan_buy_Clean, &Layer::ClosePlanBuyClean});
  // The lookups go by the names given in AddBoosterOffer, so renaming a button there means
  // changing these lines and the two for the rainbow offer.
  layer.buttonBuyClean = layer.plan_clean->Child("buy");
  layer.buttonBuyCleanNagtive = layer.plan_clean->Child("greyed");
  layer.plan_clour = AddBoosterOffer(parts, {"plan_clour", "Rainbow Bubble", "ui/play/rainbow",
                                             "It pops every colour that it touches.",
                                             &Layer::Plan_buy_color, &Layer::ClosePlanBuyColor});
  layer.buttonBuyColor = layer.plan_clour->Child("buy");
  layer.buttonBuyColorNagtive = layer.plan_clour->Child("greyed");
}

void AddNoCoinNotice(const InterfaceParts& parts) {
  // It merely informs: no button is added, the style names no on_close, and the panel is kept in
  // the layer but not in the board's links.
  Object& panel = kit::AddPanel(parts.root, "plan_no_coin",
                                {.heading = "Oh No!", .size = {360, 300}, .dimmed = true});
  kit::AddIllustration(panel, "ui/large/coins", {0, 18}, 120);
  AddLabel(panel, "words", "Not enough coins", kit::BodyText(28), {0, -82});
  parts.layer.plan_no_coin = panel;
}

}  // namespace

void BuildOffers(const InterfaceParts& parts) {
  AddContinueOffers(parts);
  AddBoosterOffers(parts);
  AddNoCoinNotice(parts);
}

}  // namespace tavrinel
