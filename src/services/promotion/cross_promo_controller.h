#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "services/promotion/promotion_cache.h"

namespace tavrinel {

/// The window that promotes one of the publisher's other apps, a different one each time.
class CrossPromoController : public Component {
 public:
  /// The live controller; null when no descriptor address is set.
  inline static Ref<CrossPromoController> Instance;

  std::string DescriptorUrl;
  /// The least time between two showings.
  int hours = 12;
  bool LogOn = true;
  Ref<Object> PromoWindow;
  /// Optional; shown once a promotion is ready.
  Ref<Object> PromoButton;
  /// Optional; shows the last debug line.
  Ref<Label> debugText;
  /// Both open the app's page in the store.
  Ref<Button> PlayBtn;
  Ref<Button> OkBtn;
  Ref<Sprite> PromoImage;
  /// Optional; shows the app's name.
  Ref<Label> title;

  /// Whether the window has never shown, or last did at least `hour` hours ago.
  bool CanShowAds(int hour);
  /// Shows the window if the picture of the app to promote is ready.
  void ShowPromoWindow(int hour);
  void HidePromoWindow() { PromoWindow->SetActive(false); }
  /// Picks the app to promote afresh.
  void UpdatePromoSprite();
  bool IsPromoWindowShow() const { return PromoWindow->active(); }
  bool CrossPromoLoaded() const { return AdLoaded; }

 private:
  void Awake() override;

  Routine checkForUpdates();
  Routine HandleResponse(const std::string& text);
  /// Picks the app to promote and fetches its picture.
  Routine updateUI(bool forceReplace);
  Routine CheckAndLoadImage();
  Routine downloadImage(std::string name, bool* success);
  void ShowPromoButton();
  void CrossDebug(std::string_view line);

  std::optional<MoreAppsDescriptor> _currentDesc;
  /// The picture's name, the package id and the title of the app to promote.
  std::string _curPromoSpriteUrl;
  std::string _curPromoPkg;
  std::string promoted_title_;
  /// The descriptor has been fetched, or found fresh, in this run.
  bool _updatesChecked = false;
  bool AdLoaded = false;
  /// How many times an app has been picked from this descriptor.
  int startImageTag = 0;
};

}  // namespace tavrinel
