#pragma once

// The game's own ad providers, which show playing tips.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/object.h"
#include "services/ads/mobile_ads.h"
#include "services/ads/video_ads.h"

namespace tavrinel {

/// Builds what the house ads show, as objects that survive scene loads.
class HouseAdScreens {
 public:
  virtual ~HouseAdScreens() = default;

  virtual Object& BuildBanner(AdPosition position) = 0;
  /// These two cover the screen, and destroy themselves before they report their end.
  virtual void OpenInterstitial(std::function<void()> closed) = 0;
  virtual void OpenVideo(bool rewarded, std::function<void(VideoCompletion)> ended) = 0;
};

/// Banners and interstitials. As an outside service would, it calls back from another thread.
class HouseMobileAds : public MobileAds {
 public:
  explicit HouseMobileAds(std::shared_ptr<HouseAdScreens> screens) : screens_(std::move(screens)) {}

  void Initialize(const AdConfiguration& configuration, std::function<void()> complete) override;
  std::unique_ptr<BannerView> LoadBanner(const std::string& unit_id, AdPosition position,
                                         AdRequest request, std::function<void()> loaded) override;
  std::unique_ptr<InterstitialAd> LoadInterstitial(const std::string& unit_id, AdRequest request,
                                                   InterstitialAd::Callbacks callbacks) override;

 private:
  std::shared_ptr<HouseAdScreens> screens_;
};

/// Videos of a few seconds.
class HouseVideoAds : public VideoAds {
 public:
  explicit HouseVideoAds(std::shared_ptr<HouseAdScreens> screens) : screens_(std::move(screens)) {}

  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& game_id, bool test_mode,
                  Ref<VideoAdsListener> listener) override;
  void Load(const std::string& placement, Ref<VideoAdsListener> listener) override;
  void Show(const std::string& placement, Ref<VideoAdsShowListener> listener) override;

 private:
  std::shared_ptr<HouseAdScreens> screens_;
  bool initialized_ = false;
  std::set<std::string> loaded_;
};

}  // namespace tavrinel
