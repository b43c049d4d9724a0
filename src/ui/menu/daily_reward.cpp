#include "ui/menu/daily_reward.h"

#include <utility>

#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "board/state/stored_keys.h"
#include "engine/core/calendar.h"
#include "engine/motion/animation.h"
#include "engine/parse_integer.h"
#include "engine/storage/preferences.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

int TodaysCell() {
  return PanelDailyReward::kCellBase + GameDataManager::Instance()->getRewardTime();
}

}  // namespace

void PanelDailyReward::Start() {
  today_ = rewardSprite->Child(std::to_string(TodaysCell()));
  particleDailyReward->SetPosition(today_->position());
  hide();
}

void PanelDailyReward::hide() {
  const DateTime now = calendar().Now();
  // The year and the day as one date: only a later date than the stored one shows the panel. A
  // clock put back, within a year or across one, shows nothing and leaves the later date stored,
  // so that the panel comes back once that date has passed.
  const std::pair stored{prefs().GetInt(keys::kDailyRewardYear),
                         prefs().GetInt(keys::kDailyRewardDay)};
  if (stored >= std::pair{now.year, now.DayOfYear()}) {
    object().SetActive(false);
    return;
  }
  prefs().SetInt(keys::kDailyRewardYear, now.year);
  prefs().SetInt(keys::kDailyRewardDay, now.DayOfYear());
}

void PanelDailyReward::Reward() {
  PlayClick();
  rewardBtn->SetActive(false);
  today_->Get<Animation>()->Play("DailyAward");
  if (Object* tick = today_->Child(names::kCollectedMark)) tick->SetActive(true);

  GameDataManager& data = *GameDataManager::Instance();
  data.AddCoinNumber(CoinsOf(data.getRewardTime()));
  data.setRewardTime();
}

void PanelDailyReward::CLoseLayer() {
  PlayClick();
  HidePanel(&object());
}

void RewardPanel::Start() {
  const int cell = ParseInteger(object().name).value_or(0);
  back1->SetActive(cell <= TodaysCell());
  back2->SetActive(cell > TodaysCell());
  Sprite1->SetActive(cell < TodaysCell());
}

}  // namespace tavrinel
