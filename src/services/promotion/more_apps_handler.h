#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/promotion/more_apps_list.h"
#include "services/promotion/promotion_cache.h"

namespace tavrinel {

/// Fills the page of the publisher's other apps: from the settings, the cache, then the server.
class MoreAppsHandler : public Component {
 public:
  inline static Ref<MoreAppsHandler> Instance;
  /// The descriptor has been fetched, or found fresh, in this run.
  inline static bool _updatesChecked = false;

  bool logOn = true;
  /// Opens the page; hidden until the list has a row.
  Ref<Object> _moreAppsBtn;
  /// The address of the descriptor.
  std::string configFileUrl;
  Ref<MoreAppsScrollController> list;

 private:
  void Awake() override { Instance = this; }
  void Start() override;

  void AddStaticList();
  Routine checkForUpdates();
  Routine updateMoreAppsPage(const std::string& text);
  /// Lists the descriptor's apps, downloading the icons that are missing, or all when forced.
  Routine updateUI(bool forceReplace);
  static Routine downloadImage(const AppItem& app, bool* success);
  static std::function<void()> getBtnAction(const std::string& package_id);
  void ShowButtonOnceFilled();
  void Inform(std::string_view line) const;

  std::optional<MoreAppsDescriptor> _currentDesc;
};

}  // namespace tavrinel
