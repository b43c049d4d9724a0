#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// The lucky wheel: an arrow that spins over eight prizes. The first spin of a day is free.
class LuckySpin : public Component {
 public:
  /// Points up when unturned.
  Ref<Object> ArrowIcon;
  /// The prize display, with the children `names::kPrizeAmount` and `names::kPrizePicture`.
  Ref<Object> LuckySprite;
  /// The price, and what stands in its place when the spin is free.
  Ref<Object> spinCoin, spinLabel;
  /// The player's coins. Like the price, it has the child `names::kCoinAmount`.
  Ref<Object> MyCoin;

  /// The coins of the sector at an angle from -180 up to 180.
  static int PrizeAt(float degrees);
  /// Pays a spin that the player left before it had stopped, if there was one.
  static void SettleOwedSpin();

  /// Takes the price and sets the arrow going, unless it turns already or the coins are too few.
  void Spin();
  /// Pays the prize drawn when the spin was paid for, in whose sector the arrow has stopped.
  void ResultLastTurtable();
  /// Pays and shows a prize.
  void GetRandomArenge(int coins);
  /// Puts the prize display away.
  void HidePanel();

  bool turning() const { return isRotation; }

 private:
  void OnEnable() override { ShowPriceAndCoins(); }
  void Update() override;
  void BeginSlowing();
  void ShowPriceAndCoins();

  bool isRotation = false;
  /// It is slowing down, or at rest.
  bool isStop = true;
  /// When the spin began.
  double nowTime = 0;
  /// The arrow's clockwise angle, the degrees it gains each frame, and its angle when it last
  /// slowed.
  float arengeSpeed = 0;
  float addSpeed = 0;
  float startArenge = 0;
  /// The angle at which it begins to slow, drawn when the spin is paid for.
  float SaveAnge = 0;
  Timer hiding_;
};

/// The panel around the wheel.
class PanelLucky : public Component {
 public:
  Ref<LuckySpin> wheel;

  void luckyPanelShow();
  void CLoseLayer();
  /// Does nothing.
  void GiftCard() {}
  void LuckySpinBtn();
};

}  // namespace tavrinel
