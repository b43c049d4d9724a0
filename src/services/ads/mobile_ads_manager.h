#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/main_thread_queue.h"
#include "services/ads/mobile_ads.h"
#include "services/ads/video_ads.h"

namespace tavrinel {

enum class ScreenAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

/// The game's one ad service: banners, interstitials and videos, whoever provides them.
class MobileAdsManager : public VideoAdsListener {
 public:
  using EventHandler = std::function<void()>;

  /// Calls each subscriber once, at the next raising, unless its owner has gone by then.
  class Event {
   public:
    void Add(Component& owner, EventHandler handler);
    void Remove(const Component& owner);
    void Raise();

   private:
    std::vector<std::pair<Ref<Component>, EventHandler>> subscribers_;
  };

  static constexpr const char* VideoPlacement = "defaultZone";
  static constexpr const char* RewardedVideoPlacement = "rewardedVideoZone";

  /// The live service; null while ads are switched off.
  inline static Ref<MobileAdsManager> Instance;

  /// Raised on the main thread after an interstitial has closed, or has failed to show.
  Event InterstitialClosed;
  /// The placement has loaded and not been shown since.
  bool IsVideoAdsReady = false;
  bool IsVideoRewardAdsReady = false;

  MobileAdsManager(std::unique_ptr<MobileAds> mobile_ads, std::unique_ptr<VideoAds> video_ads);

  /// False inside the date window in which no ad is requested or shown.
  bool IsCanRequestAds() const;

  /// Shows the banner at the upper or the lower centre; any other anchor does nothing.
  void ShowBannerAds(ScreenAnchor anchor);
  void HideBannerAds();
  void DestroyBanner();

  bool IsInterstitialReady() const;
  /// Does nothing while an earlier request, less than ten minutes old, is pending or unshown.
  void RequestInterstitial();
  /// Shows the interstitial, or only requests one when none has loaded.
  void ShowInterstitial();
  /// Shows an interstitial or else the plain video, then loads `next_scene` unless that is empty.
  void ShowInterstitialAds(const std::string& next_scene);

  bool IsVideoReady() const { return IsCanRequestAds() && IsVideoAdsReady; }
  bool IsRewardedVideoReady() const { return IsCanRequestAds() && IsVideoRewardAdsReady; }
  /// Shows a placement. The listener is to call `ReloadVideoAds` when it ends.
  void ShowVideo(const std::string& placement, VideoAdsShowListener& listener);
  void ShowVideoRewardedAd() { ShowVideo(RewardedVideoPlacement, *this); }
  void ShowVideoNonRewardedAd() { ShowVideo(VideoPlacement, *this); }
  /// Marks a placement as not ready and loads it again.
  void ReloadVideoAds(const std::string& placementId);

  void OnInitializationComplete() override;
  void OnInitializationFailed(int error, const std::string& message) override;
  void OnVideoAdsAdLoaded(const std::string& placementId) override;
  void OnVideoAdsFailedToLoad(const std::string& placementId, int error,
                              const std::string& message) override;
  void OnVideoAdsShowFailure(const std::string& placementId, int error,
                             const std::string& message) override;
  void OnVideoAdsShowComplete(const std::string& placementId, VideoCompletion state) override;

 private:
  struct Banner {
    AdPosition position;
    const char* name;
    bool& wanted;
    std::unique_ptr<BannerView> view{};
  };

  void Awake() override;
  void Update() override { callbacks_.Drain(); }

  /// A callback for the provider that runs `handler` in the next per-frame step.
  EventHandler OnMainThread(void (MobileAdsManager::*handler)());

  void InitVideoAds();
  void HandleInitCompleteAction();
  static AdRequest CreateAdRequest() { return {}; }

  void RequestBannerTop();
  void RequestBannerDown();
  void RequestBanner(Banner& banner, void (MobileAdsManager::*loaded)());
  void HandleAdTopLoaded() { HandleAdLoaded(bannerViewTop); }
  void HandleAdDownLoaded() { HandleAdLoaded(bannerViewDown); }
  static void HandleAdLoaded(Banner& banner);

  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad();
  void HandleInterstitialFailedToShow();
  void HandleInterstitialClosed();
  void OnInterstitialClosed() { LoadNextScene(); }

  void LoadVideoRewardedAd();
  void LoadVideoNonRewardedAd();
  void ShowSpecialVideo(const std::string& next_scene);
  void FinishVideo(const std::string& placementId);
  void LoadNextScene() const;

  std::unique_ptr<MobileAds> mobile_ads_;
  std::unique_ptr<VideoAds> video_ads_;
  MainThreadQueue callbacks_;

  std::string BannerId;
  std::string InterstitalId;

  /// That banner is wanted on the screen.
  bool IsUpperBanner = false;
  bool IsLowerBanner = false;
  Banner bannerViewTop{AdPosition::kTop, "Top", IsUpperBanner};
  Banner bannerViewDown{AdPosition::kBottom, "Down", IsLowerBanner};
  std::unique_ptr<InterstitialAd> interstitial;
  std::string NextSceneName;
  /// When the pending interstitial was requested.
  double beforeTime = 0;
  bool IsInterstitialLoading = false;
  bool AdsInitComplete = false;
  /// The plain video stands in for an interstitial, and the next scene waits for its end.
  bool SceneVideo = false;
};

}  // namespace tavrinel
