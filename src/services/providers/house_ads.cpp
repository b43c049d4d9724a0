/*
 * Plays the part of the ad services with screens that `HouseAdScreens` builds, failing as often as
 * the settings ask. An interstitial or a video is loaded first and used up by the attempt to show
 * it, and both steps can fail. Banners and interstitials report through a thread that is joined at
 * once, while videos call their listener directly. In both cases the load's report arrives before
 * the loading call has returned.
 */
#include "services/providers/house_ads.h"

#include <thread>

#include "engine/core/random.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

enum VideoError { kNotAvailable = 1, kNotLoaded };

// At 0 percent the test stops before the draw, so no random number is used up and the rest of the
// game's sequence stays as it was.
bool Fails() {
  const int percent = settings().ads.failure_percent;
  return percent > 0 && rng().Range(0, 100) < percent;
}

/// Waiting for the thread fixes the frame in which the game hears, so one seed still gives one
/// game.
void CallFromAnotherThread(const std::function<void()>& callback) { std::thread(callback).join(); }

// Owns its object, which goes when the view does. It starts hidden, so a loaded banner appears
// only on `Show`.
class HouseBanner : public BannerView {
 public:
  /// One that failed to load has no object.
  explicit HouseBanner(Object* banner) : banner_(banner) { SetShown(false); }
  ~HouseBanner() override { Destroy(banner_); }

  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }

 private:
  void SetShown(bool shown) {
    if (banner_) banner_->SetActive(shown);
  }

  Ref<Object> banner_;
};

class HouseInterstitial : public InterstitialAd {
 public:
  // The report is made inside the constructor, so the callback runs before the caller has received
  // the ad. It must be taken from `callbacks_`, since the parameter has been moved from by then.
  HouseInterstitial(HouseAdScreens& screens, Callbacks callbacks)
      : screens_(screens), callbacks_(std::move(callbacks)), loaded_(!Fails()) {
    CallFromAnotherThread(loaded_ ? callbacks_.loaded : callbacks_.failed_to_load);
  }

  bool IsLoaded() const override { return loaded_; }

  void Show() override {
    // The flag is cleared before the chance of failure is drawn, so even a show that fails uses up
    // the ad, and a second show needs a new one.
    if (!std::exchange(loaded_, false) || Fails()) {
      CallFromAnotherThread(callbacks_.failed_to_show);
      return;
    }
    // The closure holds a copy of the callback rather than `this`, because the ad may be destroyed
    // while its screen is still open.
    screens_.OpenInterstitial([closed = callbacks_.closed] { CallFromAnotherThread(closed); });
  }

 private:
  HouseAdScreens& screens_;
  Callbacks callbacks_;
  bool loaded_;
};

}  // namespace

void HouseMobileAds::Initialize(const AdConfiguration& /*configuration*/,
                                std::function<void()> complete) {
  CallFromAnotherThread(complete);
}

std::unique_ptr<BannerView> HouseMobileAds::LoadBanner(const std::string& /*unit_id*/,
                                                       AdPosition position, AdRequest /*request*/,
                                                       std::function<void()> loaded) {
  // A failed load still returns a view, never null, and the missing `loaded` call is its only
  // sign.
  if (Fails()) return std::make_unique<HouseBanner>(nullptr);
  auto banner = std::make_unique<HouseBanner>(&screens_->BuildBanner(position));
  CallFromAnotherThread(loaded);
  return banner;
}

std::unique_ptr<InterstitialAd> HouseMobileAds::LoadInterstitial(
    const std::string& /*unit_id*/, AdRequest /*request*/, InterstitialAd::Callbacks callbacks) {
  return std::make_unique<HouseInterstitial>(*screens_, std::move(callbacks));
}

void HouseVideoAds::Initialize(const std::string& /*game_id*/, bool /*test_mode*/,
                               Ref<VideoAdsListener> listener) {
  initialized_ = !Fails();
  if (initialized_) {
    listener->OnInitializationComplete();
  } else {
    listener->OnInitializationFailed(kNotAvailable, "the house videos are unavailable");
  }
}

void HouseVideoAds::Load(const std::string& placement, Ref<VideoAdsListener> listener) {
  if (!initialized_ || Fails()) {
    listener->OnVideoAdsFailedToLoad(placement, kNotAvailable, "no video is available");
    return;
  }
  // A set holds a placement once, so loading it twice still allows one show.
  loaded_.insert(placement);
  listener->OnVideoAdsAdLoaded(placement);
}

void HouseVideoAds::Show(const std::string& placement, Ref<VideoAdsShowListener> listener) {
  // `erase` tests for a loaded video and uses it up in one step, so a show that then draws a
  // failure also needs a new load.
  if (loaded_.erase(placement) == 0 || Fails()) {
    listener->OnVideoAdsShowFailure(placement, kNotLoaded, "the video could not be played");
    return;
  }
  listener->OnVideoAdsShowStart(placement);
  const bool rewarded = placement == MobileAdsManager::RewardedVideoPlacement;
  screens_->OpenVideo(rewarded, [placement, listener](VideoCompletion state) {
    // When the scene that asked has gone, the service must still load the placement again.
    VideoAdsShowListener* heir = listener ? listener.get() : MobileAdsManager::Instance.get();
    if (heir) heir->OnVideoAdsShowComplete(placement, state);
  });
}

}  // namespace tavrinel
