#pragma once

// What the game asks of a provider of banners and interstitials. Its callbacks may arrive on any
// thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrinel {

enum class AdPosition { kTop, kBottom };

/// A full-width banner. Destroying it takes it off the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// A full-screen ad that can be shown once.
class InterstitialAd {
 public:
  struct Callbacks {
    std::function<void()> loaded;
    std::function<void()> failed_to_load;
    std::function<void()> failed_to_show;
    std::function<void()> closed;
  };

  virtual ~InterstitialAd() = default;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

struct AdConfiguration {
  bool child_directed = true;
  std::vector<std::string> test_devices;
};

/// The options of a load, such as whom an ad is for. The game sets none.
struct AdRequest {};

class MobileAds {
 public:
  virtual ~MobileAds() = default;

  virtual void Initialize(const AdConfiguration& configuration, std::function<void()> complete) = 0;
  /// Each of these makes an ad and begins to load it.
  virtual std::unique_ptr<BannerView> LoadBanner(const std::string& unit_id, AdPosition position,
                                                 AdRequest request,
                                                 std::function<void()> loaded) = 0;
  virtual std::unique_ptr<InterstitialAd> LoadInterstitial(const std::string& unit_id,
                                                           AdRequest request,
                                                           InterstitialAd::Callbacks callbacks) = 0;
};

}  // namespace tavrinel
