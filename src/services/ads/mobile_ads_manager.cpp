#include "services/ads/mobile_ads_manager.h"

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

// In seconds. From this age on, a pending or unshown interstitial no longer blocks a new request.
constexpr double kRequestLifetime = 600;

const char* NameOf(VideoCompletion state) {
  if (state == VideoCompletion::kCompleted) return "completed";
  return state == VideoCompletion::kSkipped ? "skipped" : "unknown";
}

}  // namespace

// An owner added twice is called twice.
void MobileAdsManager::Event::Add(Component& owner, EventHandler handler) {
  subscribers_.emplace_back(owner, std::move(handler));
}

// Drops every entry of the owner. It has no effect on a raising already under way, which works on
// its own list.
void MobileAdsManager::Event::Remove(const Component& owner) {
  std::erase_if(subscribers_, [&](const auto& subscriber) { return subscriber.first == &owner; });
}

void MobileAdsManager::Event::Raise() {
  // The list is emptied before the first call, so a handler may add a subscriber without
  // disturbing this loop; the new one waits for the next raising.
  for (const auto& [owner, handler] : std::exchange(subscribers_, {})) {
    if (owner && !owner->doomed()) handler();
  }
}

MobileAdsManager::MobileAdsManager(std::unique_ptr<MobileAds> mobile_ads,
                                   std::unique_ptr<VideoAds> video_ads)
    : mobile_ads_(std::move(mobile_ads)),
      video_ads_(std::move(video_ads)),
      BannerId(settings().ads.banner_id),
      InterstitalId(settings().ads.interstitial_id) {}

void MobileAdsManager::Awake() {
  // The first instance wins. A later one leaves before it touches Instance or starts a provider a
  // second time.
  if (Instance) {
    object().Destroy();
    return;
  }
  // The service itself loads scenes and has to outlive them, as its requests and callbacks carry
  // on across the change.
  object().KeepAcrossScenes();
  Instance = this;
  mobile_ads_->Initialize({.child_directed = true, .test_devices = settings().ads.test_devices},
                          OnMainThread(&MobileAdsManager::HandleInitCompleteAction));
  InitVideoAds();
}

MobileAdsManager::EventHandler MobileAdsManager::OnMainThread(void (MobileAdsManager::*handler)()) {
  // The bare `this` is used only when Update drains the queue. A callback that comes after the
  // service is gone just adds to a list that nobody runs.
  return callbacks_.Posting([this, handler] { (this->*handler)(); });
}

bool MobileAdsManager::IsCanRequestAds() const {
  const DateTime today = calendar().Now();
  // Both end days belong to the window, whatever the time of day.
  return !(today.year == 2019 && today.month == 8 && today.day >= 19 && today.day <= 25);
}

void MobileAdsManager::HandleInitCompleteAction() {
  // Has to be set first, since both requests below return early without it.
  AdsInitComplete = true;
  RequestBannerDown();
  RequestInterstitial();
}

// Banners.

void MobileAdsManager::ShowBannerAds(ScreenAnchor anchor) {
  const bool lower = anchor == ScreenAnchor::kLowerCenter;
  if (!IsCanRequestAds() || (!lower && anchor != ScreenAnchor::kUpperCenter)) return;
  Banner& banner = lower ? bannerViewDown : bannerViewTop;
  // Noted even if no view exists yet. A lower banner asked for before initialization is requested
  // by HandleInitCompleteAction and shown once it has loaded.
  banner.wanted = true;
  if (banner.view) {
    banner.view->Show();
  } else if (lower) {
    RequestBannerDown();
  } else {
    RequestBannerTop();
  }
}

void MobileAdsManager::HideBannerAds() {
  for (Banner* banner : {&bannerViewTop, &bannerViewDown}) {
    // The wish is cleared even when there is no view, so a banner still loading stays hidden
    // later. The view is kept for the next showing.
    if (std::exchange(banner->wanted, false) && banner->view) banner->view->Hide();
  }
}

void MobileAdsManager::DestroyBanner() {
  for (Banner* banner : {&bannerViewTop, &bannerViewDown}) {
    banner->wanted = false;
    banner->view.reset();
  }
}

void MobileAdsManager::RequestBannerTop() {
  RequestBanner(bannerViewTop, &MobileAdsManager::HandleAdTopLoaded);
}

void MobileAdsManager::RequestBannerDown() {
  RequestBanner(bannerViewDown, &MobileAdsManager::HandleAdDownLoaded);
}

void MobileAdsManager::RequestBanner(Banner& banner, void (MobileAdsManager::*loaded)()) {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  LogInfo("RequestBanner{}", banner.name);
  // Assigning alone would destroy the old banner only after the new one had been made, leaving two
  // for a moment.
  banner.view.reset();
  banner.view =
      mobile_ads_->LoadBanner(BannerId, banner.position, CreateAdRequest(), OnMainThread(loaded));
}

void MobileAdsManager::HandleAdLoaded(Banner& banner) {
  // DestroyBanner may have run between the request and this queued call.
  if (!banner.view) return;
  // Decided now and not at the request, because the banner may have been shown or hidden while it
  // loaded.
  if (banner.wanted) {
    banner.view->Show();
  } else {
    banner.view->Hide();
  }
  LogInfo("HandleAdLoaded {} event received", banner.name);
}

// Interstitials.

bool MobileAdsManager::IsInterstitialReady() const {
  return IsCanRequestAds() && interstitial && interstitial->IsLoaded();
}

void MobileAdsManager::RequestInterstitial() {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  // The flag stays set after loading, so a ready ad is not thrown away by another request. With a
  // request at 100 s, one at 650 s is ignored (550 < 600) and one at 700 s replaces the ad.
  if (IsInterstitialLoading && game_clock().now() - beforeTime < kRequestLifetime) {
    LogInfo("Interstitial Is Loading");
    return;
  }
  LogInfo("RequestInterstitial");
  IsInterstitialLoading = true;
  beforeTime = game_clock().now();
  interstitial.reset();
  interstitial = mobile_ads_->LoadInterstitial(
      InterstitalId, CreateAdRequest(),
      {.loaded = OnMainThread(&MobileAdsManager::HandleInterstitialLoaded),
       .failed_to_load = OnMainThread(&MobileAdsManager::HandleInterstitialFailedToLoad),
       .failed_to_show = OnMainThread(&MobileAdsManager::HandleInterstitialFailedToShow),
       .closed = OnMainThread(&MobileAdsManager::HandleInterstitialClosed)});
}

void MobileAdsManager::ShowInterstitial() {
  if (IsInterstitialReady()) {
    interstitial->Show();
  } else {
    RequestInterstitial();
  }
}

void MobileAdsManager::ShowInterstitialAds(const std::string& next_scene) {
  NextSceneName = next_scene;
  if (IsInterstitialReady()) {
    // Subscribed before showing, so that the closing cannot be missed. The event forgets the
    // subscriber after one call.
    InterstitialClosed.Add(*this, [this] { OnInterstitialClosed(); });
    ShowInterstitial();
  } else {
    // This ad is for a later occasion; the video fills in now.
    RequestInterstitial();
    ShowSpecialVideo(next_scene);
  }
}

// Leaves IsInterstitialLoading set on purpose of the request check; readiness is asked of the ad
// itself.
void MobileAdsManager::HandleInterstitialLoaded() {
  LogInfo("HandleInterstitialLoaded event received");
}

void MobileAdsManager::HandleInterstitialFailedToLoad() {
  LogWarning("The interstitial failed to load");
  // Lets the next request through without waiting out the lifetime.
  IsInterstitialLoading = false;
}

void MobileAdsManager::HandleInterstitialFailedToShow() {
  LogWarning("The interstitial failed to show");
  HandleInterstitialClosed();  // or whoever asked for it would wait for ever
}

void MobileAdsManager::HandleInterstitialClosed() {
  LogInfo("HandleInterstitialClosed event received");
  // Must come before the request, which would otherwise be refused as still pending. The request
  // also destroys the closed ad, which is possible here because this runs from the queue and not
  // inside the ad's own callback.
  IsInterstitialLoading = false;
  RequestInterstitial();
  InterstitialClosed.Raise();
}

// An empty name means that the caller wanted an ad but no change of scene.
void MobileAdsManager::LoadNextScene() const {
  if (!NextSceneName.empty()) scene().Load(NextSceneName);
}

// Videos.

void MobileAdsManager::InitVideoAds() {
  if (!IsCanRequestAds() || video_ads_->IsInitialized()) return;
  video_ads_->Initialize(settings().ads.video_game_id, /*test_mode=*/false, this);
}

void MobileAdsManager::LoadVideoRewardedAd() {
  LogInfo("LoadRewardedAd");
  video_ads_->Load(RewardedVideoPlacement, this);
}

void MobileAdsManager::LoadVideoNonRewardedAd() {
  LogInfo("LoadNonRewardedAd");
  video_ads_->Load(VideoPlacement, this);
}

void MobileAdsManager::ReloadVideoAds(const std::string& placementId) {
  if (placementId == VideoPlacement) {
    // Cleared before loading, so that a quick OnVideoAdsAdLoaded is not overwritten.
    IsVideoAdsReady = false;
    LoadVideoNonRewardedAd();
  } else if (placementId == RewardedVideoPlacement) {
    IsVideoRewardAdsReady = false;
    LoadVideoRewardedAd();
  }
}

void MobileAdsManager::ShowVideo(const std::string& placement, VideoAdsShowListener& listener) {
  video_ads_->Show(placement, listener);
}

void MobileAdsManager::ShowSpecialVideo(const std::string& next_scene) {
  NextSceneName = next_scene;
  if (IsVideoReady()) {
    // Set before showing, because a video that fails at once would reach FinishVideo and find
    // nothing waiting.
    SceneVideo = true;
    ShowVideoNonRewardedAd();
  } else {
    LoadNextScene();
  }
}

void MobileAdsManager::FinishVideo(const std::string& placementId) {
  ReloadVideoAds(placementId);
  // Taking the flag back keeps a later video, such as a rewarded one, from loading the scene
  // again.
  if (std::exchange(SceneVideo, false)) LoadNextScene();
}

void MobileAdsManager::OnInitializationComplete() {
  LogInfo("Init Success");
  LoadVideoRewardedAd();
  LoadVideoNonRewardedAd();
}

void MobileAdsManager::OnInitializationFailed(int error, const std::string& message) {
  LogWarning("Init Failed: [{0}]: {1}", error, message);
}

void MobileAdsManager::OnVideoAdsAdLoaded(const std::string& placementId) {
  LogInfo("Load Success: {}", placementId);
  if (placementId == VideoPlacement) IsVideoAdsReady = true;
  if (placementId == RewardedVideoPlacement) IsVideoRewardAdsReady = true;
}

void MobileAdsManager::OnVideoAdsFailedToLoad(const std::string& placementId, int error,
                                              const std::string& message) {
  LogWarning("Load Failed: [{0}:{1}] {2}", error, placementId, message);
}

void MobileAdsManager::OnVideoAdsShowFailure(const std::string& placementId, int error,
                                             const std::string& message) {
  LogWarning("OnVideoAdsShowFailure: [{}]: {}", error, message);
  // A failure counts as the end of the video, or the waiting scene would never load.
  FinishVideo(placementId);
}

// The state is only logged: a skipped video leads on to the next scene just like a completed one.
void MobileAdsManager::OnVideoAdsShowComplete(const std::string& placementId,
                                              VideoCompletion state) {
  LogInfo("OnVideoAdsShowComplete: [{}]: {}", NameOf(state), placementId);
  FinishVideo(placementId);
}

}  // namespace tavrinel
