/*
 * Polls a Commondata flag and runs a timed sequence when it is raised: stars, a pause, perhaps an
 * interstitial, then the button. Hiding the object stops the sequence, so no star turns up late.
 */
#include "ui/play/win_stars.h"

#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "engine/core/log.h"
#include "services/ads/mobile_ads_manager.h"

namespace tavrinel {

void winStarEffect::Update() {
  if (!std::exchange(Commondata::UI_win_isvisble, false)) return;
  StartRoutine(playEffect(Commondata::current_game_star));
}

void winStarEffect::OnDisable() {
  StopAllRoutines();
  for (Object* part : {star1, star2, star3, BottomButton}) part->SetActive(false);
}

Routine winStarEffect::playEffect(int winStarNum) {
  // A number out of range shows no star but goes on, so that the button still comes.
  if (winStarNum < 1 || winStarNum > 3) {
    LogInfo("winstar Num is error");
    winStarNum = 0;
  }
  const std::array<Ref<Object>, 3> stars{star1, star2, star3};
  constexpr std::array kSounds{"starOne", "starTwo", "starThree"};
  for (int i = 0; i < winStarNum; ++i) {
    // At the default spacing three stars come at 0, 0.55 and 1.1 seconds, and DelayCall follows at
    // 1.6.
    if (i > 0) co_await Seconds(dealy);
    stars[i]->SetActive(true);
    PlaySound(kSounds[i]);
  }
  co_await Seconds(0.5f);
  DelayCall();
}

void winStarEffect::DelayCall() {
  MobileAdsManager* ads = MobileAdsManager::Instance;
  // Only even levels qualify: 6 may show an interstitial, 7 goes straight to the button.
  if (!ads || !ads->IsInterstitialReady() || Commondata::isAdsShowed ||
      Commondata::level_number % 2 != 0) {
    GameWinCall();
    return;
  }
  _manager.referee.DestroyAdsView();
  ads->InterstitialClosed.Add(*this, [this] { GameWinCall(); });
  ads->ShowInterstitial();
}

void winStarEffect::GameWinCall() { BottomButton->SetActive(true); }

}  // namespace tavrinel
