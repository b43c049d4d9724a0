#include "ui/menu/lucky_wheel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/state/audio_manager.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "board/state/object_names.h"
#include "board/state/stored_keys.h"
#include "engine/core/calendar.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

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
  if (prefs().GetString(keys::kWheelDate) != today) {
    prefs().SetString(keys::kWheelDate, today);
    prefs().SetInt(keys::kWheelSpins, 0);
  }
  return std::clamp(prefs().GetInt(keys::kWheelSpins), 0, 1'000'000);
}

float RandomAngle() { return static_cast<float>(rng().Range(-180, 180)); }

/// An angle read from -180 up to 180.
float Normalized(float degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

/// One frame of the slowing phase, after the arrow has shown `angle`: it gives up a degree a frame
/// after each 30 degrees. Tells whether the arrow has come to rest.
bool SlowDown(float& angle, float& speed, float& last_slowdown) {
  angle += speed;
  if (angle - last_slowdown > kDegreesPerSlowdown) {
    speed -= 1;
    last_slowdown = angle;
  }
  return speed <= 0;
}

/// The prize of a spin whose slowing phase begins at `start`: the same frames, run at once.
int PrizeFrom(float start) {
  float angle = start;
  float speed = kFullSpeed;
  float last_slowdown = start;
  float shown = start;
  do {
    shown = angle;
  } while (!SlowDown(angle, speed, last_slowdown));
  return LuckySpin::PrizeAt(Normalized(-shown));
}

bool IsPrize(int coins) { return std::ranges::find(kPrizes, coins) != kPrizes.end(); }

void PayPrize(int coins) {
  prefs().SetInt(keys::kOwedSpin, 0);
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
  const int owed = prefs().GetInt(keys::kOwedSpin);
  if (owed != 0) PayPrize(IsPrize(owed) ? owed : PrizeAt(RandomAngle()));
}

void LuckySpin::Spin() {
  GameDataManager& data = *GameDataManager::Instance();
  const int spins = SpinsToday();
  if (isRotation || data.getCoinCountNumber() < spins * kPriceStep) return;

  addSpeed = kFullSpeed;
  isStop = false;
  isRotation = true;
  nowTime = game_clock().now();
  // Where it stops is drawn now and its prize kept with the price, so that leaving the wheel early
  // changes nothing of the prize. The arrow only shows it.
  SaveAnge = RandomAngle();
  data.AddCoinNumber(-spins * kPriceStep);
  prefs().SetInt(keys::kWheelSpins, spins + 1);
  prefs().SetInt(keys::kOwedSpin, PrizeFrom(SaveAnge));
  LabelOf(*MyCoin, names::kCoinAmount).SetNumber(data.getCoinCountNumber());
  HidePanel();
}

void LuckySpin::Update() {
  if (!isRotation) return;
  if (!isStop && game_clock().now() - nowTime > kFullSpeedTime) BeginSlowing();

  ArrowIcon->SetLocalRotation(-arengeSpeed);
  if (!isStop) {
    arengeSpeed += addSpeed;
  } else if (SlowDown(arengeSpeed, addSpeed, startArenge)) {
    isRotation = false;
    ResultLastTurtable();
  }
}

void LuckySpin::BeginSlowing() {
  isStop = true;
  startArenge = arengeSpeed = SaveAnge;
}

void LuckySpin::ResultLastTurtable() {
  const int owed = prefs().GetInt(keys::kOwedSpin);
  if (IsPrize(owed)) GetRandomArenge(owed);
}

void LuckySpin::GetRandomArenge(int coins) {
  AudioManager::Instance()->PlaySound("lean_coin");
  PayPrize(coins);
  ShowPriceAndCoins();

  LabelOf(*LuckySprite, names::kPrizeAmount).SetText("x " + std::to_string(coins));
  ShowPanel(LuckySprite);
  for (const std::string_view part : {names::kPrizePicture, names::kPrizeAmount})
    ScaleTo(*LuckySprite->Child(part), 1.2f, kPrizeTime);
  hiding_ = Invoke(kPrizeTime, [this] { HidePanel(); });
}

void LuckySpin::HidePanel() {
  Cancel(hiding_);
  for (const std::string_view name : {names::kPrizePicture, names::kPrizeAmount})
    KillTweens(LuckySprite->Child(name)->SetScale(1));
  tavrinel::HidePanel(LuckySprite);
}

void LuckySpin::ShowPriceAndCoins() {
  const int price = SpinsToday() * kPriceStep;
  spinLabel->SetActive(price == 0);
  spinCoin->SetActive(price > 0);
  LabelOf(*spinCoin, names::kCoinAmount).SetText("x" + std::to_string(price));
  LabelOf(*MyCoin, names::kCoinAmount).SetNumber(GameDataManager::Instance()->getCoinCountNumber());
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
