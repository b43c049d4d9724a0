/*
 * Polls the game data about five times a second and rewrites a label only where the coins or
 * hearts have changed. The countdown is set on each refresh that yields a text.
 */
#include "ui/menu/top_bar.h"

#include <fmt/core.h>

#include "board/state/game_data_manager.h"
#include "engine/core/clock.h"

namespace tavrinel {
namespace {

constexpr float kRefreshTime = 0.2f;
constexpr int kHour = 3600;

}  // namespace

std::optional<std::string> mainmenuTopNUmber::CountdownText(int seconds) {
  if (seconds <= 0 || seconds >= 24 * kHour) return std::nullopt;
  // 3599 seconds give 59:59, while 3600 become 60 minutes and give 01:00.
  const int units = seconds < kHour ? seconds : seconds / 60;
  return fmt::format("{:02}:{:02}", units / 60, units % 60);
}

void mainmenuTopNUmber::Start() { Refresh(); }

void mainmenuTopNUmber::Update() {
  timeSet += kFrameTime;
  if (timeSet < kRefreshTime) return;
  timeSet = 0;
  Refresh();
}

void mainmenuTopNUmber::Refresh() {
  GameDataManager& data = *GameDataManager::Instance();
  if (const int coins = data.getCoinCountNumber(); coins != number1) {
    number1 = coins;
    coinCountText->SetNumber(coins);
  }
  if (const int hearts = data.getHeartNumber(); hearts != numberHeart) {
    numberHeart = hearts;
    heartCountText->SetNumber(hearts);
    // At full hearts the countdown may yield nothing, which would leave the old time standing.
    if (hearts == GameDataManager::kMaxHearts) heartFillTimeText->SetText("00:00");
  }
  if (const auto countdown = CountdownText(data.getSurplusTime())) {
    heartFillTimeText->SetText(*countdown);
  }
}

}  // namespace tavrinel
