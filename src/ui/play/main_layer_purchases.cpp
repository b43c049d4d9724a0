// What the layer sells and hands out during a level: continues, boosters and the swap.

#include "board/grid/catalogue.h"
#include "board/play/bubble_manager.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "ui/play/main_layer_manager.h"
#include "ui/popup.h"

namespace tavrinel {
namespace {

bool CanPay(int price) { return GameDataManager::Instance()->getCoinCountNumber() >= price; }

}  // namespace

void MainLayerManager::Plan_buy_bubbles() {
  BuyContinue(&Referee::resetbuyBallData, &MainLayerManager::ClosePlanBuyBubbles);
}

void MainLayerManager::Plan_buy_times() {
  BuyContinue(&Referee::resetbuyTimeData, &MainLayerManager::ClosePlanBuyTimes);
}

// Both offers share this path and the price `G::price_bubbles`; they differ in what is granted and
// which panel closes. The offer is closed before the outcome is chosen, so the pause is already
// running out in each branch below.
void MainLayerManager::BuyContinue(void (Referee::*grant)(), void (MainLayerManager::*close)()) {
  Referee& referee = bullemanage.referee;
  if (referee.GoalMet()) {
    cancelPlanBuy();  // the last monster has landed meanwhile: there is nothing to pay for
    return;
  }
  (this->*close)();
  // `buySteps` counts the continues still for sale, and a successful purchase uses one up.
  if (referee.buySteps == 0) {
    bullemanage.iswinorlose = true;
    referee.CancerPlayBuy();
  } else if (!CanPay(G::price_bubbles)) {
    ShowPanel(plan_no_coin);
    // Play resumes after 0.3 s but the notice stays for 2 s; this flag keeps the pause button and
    // the escape key from acting in between.
    bullemanage.iswinorlose = true;
    bullemanage.attempt().StartRoutine(hide_panel_no_coin());
  } else {
    GameDataManager::Instance()->AddCoinNumber(-G::price_bubbles);
    (referee.*grant)();
    --referee.buySteps;
  }
}

Routine MainLayerManager::hide_panel_no_coin() {
  co_await Seconds(2);
  HidePanel(plan_no_coin);
  bullemanage.referee.EndWithoutContinue();
}

void MainLayerManager::cancelPlanBuy() {
  // The offer on show depends on the game type: time in a timed level, shots in others.
  HidePanel(GameTypeIs(kTimed) ? plan_time : plan_bubble);
  bullemanage.referee.EndWithoutContinue();
}

void MainLayerManager::ExchangeShootBull(int tag) {
  if (bullemanage.isGuide || bullemanage.flight._fired) return;
  PlaySound("exchangeball");
  if (Commondata::game_is_pause) return;
  // Covers all the branches below. An offer keeps the pause until its panel closes, while a
  // booster in stock lets it run out at once.
  Pause();

  GameDataManager& data = *GameDataManager::Instance();
  if (tag == kRainbowShot && data.getNumClourBull() <= 0) {
    OfferBooster(plan_clour, *buttonBuyColor, *buttonBuyColorNagtive);
  } else if (tag == kCleanShot && data.getNumCleanBull() <= 0) {
    OfferBooster(plan_clean, *buttonBuyClean, *buttonBuyCleanNagtive);
  } else {
    ResumeSoon();
    bullemanage.queue.ExchangeShootBull(tag);
  }
}

// Shows exactly one of the two buttons, the grey one when the coins fall short.
void MainLayerManager::OfferBooster(Object* panel, Object& buy, Object& greyed) {
  buy.SetActive(CanPay(G::price_props));
  greyed.SetActive(!buy.active());
  ShowPanel(panel);
}

void MainLayerManager::Plan_buy_Clean() {
  // The coins are tested again at the purchase. The queue gets one booster and the negative price
  // together; the panel closes whether or not anything was bought.
  if (CanPay(G::price_props)) bullemanage.queue.ChangeCleanBallNum(1, -G::price_props);
  ClosePlanBuyClean();
}

void MainLayerManager::Plan_buy_color() {
  if (CanPay(G::price_props)) bullemanage.queue.ChangeClourBallNum(1, -G::price_props);
  ClosePlanBuyColor();
}

void MainLayerManager::ExchangeBull() {
  PlaySound("exchangeball");
  if (Commondata::game_is_pause || bullemanage.flight._fired) return;
  // The short pause turns away another swap or booster tap for 0.3 s, since both return while the
  // game is paused.
  Pause();
  ResumeSoon();
  bullemanage.queue.ExchangeBull();
}

}  // namespace tavrinel
