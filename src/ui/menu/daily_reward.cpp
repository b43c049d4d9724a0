#include "ui/menu/daily_reward.h"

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
  // Also a year ahead of this one: a clock that was once set years on would else hold the panel
  // back until then.
  if (prefs().GetInt(keys::kDailyRewardYear) != now.year) {
    prefs().SetInt(keys::kDailyRewardYear, now.year);
  } else if (prefs().GetInt(keys::kDailyRewardDay) >= now.DayOfYear()) {
    object().SetActive(false);
    return;
  }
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
