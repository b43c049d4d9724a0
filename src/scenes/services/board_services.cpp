/*
 * Links the board to the ads manager and to PushUserData through two adapters, so the board needs
 * to know only the BoardAds and BoardReporter interfaces. ConnectServices creates the adapters and
 * the board owns them.
 */
#include "board/play/bubble_manager.h"
#include "scenes/play/play_scene.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/play_games/push_user_data.h"

namespace tavrinel {
namespace {

class AdsForBoard : public BoardAds {
 public:
  AdsForBoard(MobileAdsManager& ads, BubbleManager& board) : ads_(ads), board_(board) {}

  bool IsInterstitialReady() override { return ads_.IsInterstitialReady(); }
  void RequestInterstitial() override { ads_.RequestInterstitial(); }
  void ShowBannerAds() override { ads_.ShowBannerAds(ScreenAnchor::kLowerCenter); }
  void HideBannerAds() override { ads_.HideBannerAds(); }

  void ShowInterstitialAds(const std::function<void()>& closed) override {
    // Subscribes before the ad is shown, so that even one that closes at once reaches the
    // callback.
    ads_.InterstitialClosed.Add(board_, closed);
    ads_.ShowInterstitialAds("");
  }

 private:
  // Both are plain references, so the manager and the board must outlive this adapter.
  MobileAdsManager& ads_;
  BubbleManager& board_;
};

class ReporterForBoard : public BoardReporter {
 public:
  // The instance is looked up at each call, so it need not exist yet when the services are
  // connected.
  void ShootCleanBall() override { PushUserData::Instance()->ShootCleanBall(); }
  void ShootRainbow() override { PushUserData::Instance()->ShootRainbow(); }
  void RewardBubbles() override { PushUserData::Instance()->RewardBubbles(); }
  void ShootBubbles() override { PushUserData::Instance()->ShootBubbles(); }
  void ClickExchangeButton() override { PushUserData::Instance()->ClickExchangeButton(); }
  void PushLevelStarMessage() override { PushUserData::Instance()->PushLevelStarMessage(); }
  void Leaderboards() override { PushUserData::Instance()->Leaderboards(); }
};

}  // namespace

void ConnectServices(BubbleManager& board) {
  // Without an ads manager board.ads is left as it was, while the reporter is set in any case.
  if (MobileAdsManager* ads = MobileAdsManager::Instance) {
    board.ads = std::make_unique<AdsForBoard>(*ads, board);
  }
  board.reporter = std::make_unique<ReporterForBoard>();
}

}  // namespace tavrinel
