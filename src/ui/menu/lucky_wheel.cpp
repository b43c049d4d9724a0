#include "ui/menu/lucky_wheel.h"

#include <array>

#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr const char* kDateKey = "LuckyDay";
constexpr const char* kSpinsKey = "DayIsLucky";
constexpr const char* kOwedKey = "OwedSpin";

/// Counterclockwise from the bottom of the wheel.
constexpr std::array kPrizes{50, 40, 30, 20, 10, 80, 70, 60};
constexpr float kSectorDegrees = 45;
constexpr int kPriceStep = 10;
constexpr float kFullSpeed = 30;
constexpr float kFullSpeedTime = 1;
constexpr float kDegreesPerSlowdown = 30;
constexpr float kPrizeTime = 2;

/// The spins made today; a new date starts the count afresh.
int SpinsToday() {
  const std::string today = calendar().Now().LongDateText();
  if (prefs().GetString(kDateKey) != today) {
    prefs().SetString(kDateKey, today);
    prefs().SetInt(kSpinsKey, 0);
  }
  return std::clamp(prefs().GetInt(kSpinsKey), 0, 1'000'000);
}

float RandomAngle() { return static_cast<float>(rng().Range(-180, 180)); }

void PayPrize(int coins) {
  prefs().SetInt(kOwedKey, 0);
  GameDataManager::Instance()->AddCoinNumber(coins);
}

Label& LabelOf(const Object& display, std::string_view child) {
  return *display.Child(child)->Get<Label>();
}

}  // namespace

int LuckySpin::PrizeAt(float degrees) {
  const int sector = static_cast<int>(std::floor(degrees / kSectorDegrees)) + 4;
  return kPrizes[std::clamp(sector, 0, 7)];
}

void LuckySpin::SettleOwedSpin() {
  if (prefs().GetInt(kOwedKey) != 0) PayPrize(PrizeAt(RandomAngle()));
}

void LuckySpin::Spin() {
  GameDataManager& data = *GameDataManager::Instance();
  const int spins = SpinsToday();
  if (isRotation || data.getCoinCountNumber() < spins * kPriceStep) return;

  addSpeed = kFullSpeed;
  isStop = false;
  isRotation = true;
  nowTime = game_clock().now();
  data.AddCoinNumber(-spins * kPriceStep);
  prefs().SetInt(kSpinsKey, spins + 1);
  prefs().SetInt(kOwedKey, 1);
  LabelOf(*MyCoin, "num").SetNumber(data.getCoinCountNumber());
  HidePanel();
}

void LuckySpin::Update() {
  if (!isRotation) return;
  if (!isStop && game_clock().now() - nowTime > kFullSpeedTime) BeginSlowing();

  ArrowIcon->SetLocalRotation(-arengeSpeed);
  arengeSpeed += addSpeed;
  if (!isStop) return;

  if (arengeSpeed - startArenge > kDegreesPerSlowdown) {
    addSpeed -= 1;
    startArenge = arengeSpeed;
  }
  if (addSpeed <= 0) {
    isRotation = false;
    ResultLastTurtable();
  }
}

void LuckySpin::BeginSlowing() {
  isStop = true;
  startArenge = arengeSpeed = RandomAngle();
}

void LuckySpin::ResultLastTurtable() {
  const float turned = ArrowIcon->local_rotation();
  GetRandomArenge(turned - 360 * std::floor((turned + 180) / 360));
}

void LuckySpin::GetRandomArenge(float n) {
  AudioManager::Instance()->PlaySound("lean_coin");
  PayPrize(PrizeAt(n));
  ShowPriceAndCoins();

  LabelOf(*LuckySprite, "Label").SetText("x " + std::to_string(PrizeAt(n)));
  ShowPanel(LuckySprite);
  for (const char* part : {"Sprite", "Label"}) ScaleTo(*LuckySprite->Child(part), 1.2f, kPrizeTime);
  hiding_ = Invoke(kPrizeTime, [this] { HidePanel(); });
}

void LuckySpin::HidePanel() {
  Cancel(hiding_);
  for (const char* name : {"Sprite", "Label"}) KillTweens(LuckySprite->Child(name)->SetScale(1));
  tavrinel::HidePanel(LuckySprite);
}

void LuckySpin::ShowPriceAndCoins() {
  const int price = SpinsToday() * kPriceStep;
  spinLabel->SetActive(price == 0);
  spinCoin->SetActive(price > 0);
  LabelOf(*spinCoin, "num").SetText("x" + std::to_string(price));
  LabelOf(*MyCoin, "num").SetNumber(GameDataManager::Instance()->getCoinCountNumber());
}

void PanelLucky::luckyPanelShow() { ShowPanel(&object()); }

void PanelLucky::CLoseLayer() {
  PlayClick();
  HidePanel(&object());
  Commondata::UI_panel_show = false;
}

void PanelLucky::LuckySpinBtn() {
  PlayClick();
  wheel->Spin();
}

}  // namespace tavrinel
