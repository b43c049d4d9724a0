/*
 * Fills the list of apps in stages: those from the `ItemLoader`, then the cached descriptor, then
 * a downloaded one if its version is higher. A later stage clears the list only when it has a
 * picture to put there, so failed downloads leave the earlier entries standing. The button to the
 * page stays hidden until the list has an entry.
 */
#include "services/promotion/more_apps_handler.h"

#include "board/state/reset.h"
#include "engine/backend/platform.h"
#include "engine/core/log.h"
#include "engine/graphics/pictures.h"

namespace tavrinel {
namespace {

constexpr const PromotionCache& kCache = kMoreAppsCache;

// The flag is static, so without a reset it would carry over to the next handler.
const ResetWithGame kReset(MoreAppsHandler::_updatesChecked);

void Complain(std::string_view line) { LogError("{}{}", kCache.log_prefix, line); }

}  // namespace

void MoreAppsHandler::Start() {
  _moreAppsBtn->SetActive(false);
  AddStaticList();
  _currentDesc = kCache.Load();
  StartRoutine(_currentDesc ? updateUI(false) : checkForUpdates());
  Inform("data path: " + kCache.GetSettingsFilePath().string());
}

void MoreAppsHandler::AddStaticList() {
  const ItemLoader* loader = object().Get<ItemLoader>();
  if (!loader) return;
  for (const Settings::App& app : loader->AndroidApps) {
    list->AddItem({LoadPictureFile(app.icon), app.name, getBtnAction(app.pkg)});
  }
  ShowButtonOnceFilled();
  Invoke(0.1f, [this] { object().Remove<ItemLoader>(); });
}

Routine MoreAppsHandler::checkForUpdates() {
  // Set before the fetch, so a failed one also keeps `updateUI` from checking again.
  _updatesChecked = true;
  std::optional<std::string> text;
  co_await kCache.Fetch(configFileUrl, &text);
  if (!text) co_return;
  Inform("Descriptor downloaded");
  co_await updateMoreAppsPage(*text);
}

Routine MoreAppsHandler::updateMoreAppsPage(const std::string& text) {
  std::optional<MoreAppsDescriptor> downloaded = parseResponse(text, kCache.log_prefix);
  if (!downloaded) {
    Complain("Error parsing downloaded descriptor file");
    co_return;
  }
  const bool replacing = _currentDesc.has_value();
  if (!replacing) {
    Inform("First time file load");
  } else if (downloaded->Version <= _currentDesc->Version) {
    Inform("Downloaded version is not new.");
    co_return;
  } else {
    // Removes only pictures at positions past the new list's end: going from five apps to three,
    // those at 3 and 4. The forced `updateUI` below downloads the rest anew.
    for (int i = downloaded->AppsCount(); i < _currentDesc->AppsCount(); ++i) {
      kCache.DeleteIcon(_currentDesc->Items[i].IconUrl);
    }
  }
  kCache.Store(text);
  _currentDesc = std::move(downloaded);
  co_await updateUI(replacing);
}

Routine MoreAppsHandler::updateUI(bool forceReplace) {
  if (!_currentDesc) {
    Complain("desciptor is NULL");
    co_return;
  }
  bool cleared = false;
  // `app` refers into `_currentDesc` across the waits, so the descriptor must not be replaced
  // during the loop; the check that could do so starts after it.
  for (const AppItem& app : _currentDesc->Items) {
    // A forced pass skips the cache, where a picture of the same name may belong to the old
    // descriptor.
    PictureRef icon = forceReplace ? nullptr : kCache.GetSprite(app.IconUrl);
    if (!icon) {
      bool downloaded = false;
      co_await downloadImage(app, &downloaded);
      if (downloaded) icon = kCache.GetSprite(app.IconUrl);
    }
    if (!icon) {
      Complain("Failded to load image");
      continue;
    }
    // `exchange` gives false only the first time, so the list is cleared once, just before its
    // first new entry.
    if (!std::exchange(cleared, true)) list->ClearList();
    list->AddItem({icon, app.AppTitle, getBtnAction(app.Id)});
  }
  ShowButtonOnceFilled();

  // A forced pass follows a download and ends here. Otherwise the flag is set even if the cache
  // proves to be from today, so later passes skip the date test.
  if (forceReplace || std::exchange(_updatesChecked, true)) co_return;
  if (kCache.StoredOnAnotherDay()) StartRoutine(checkForUpdates());
}

Routine MoreAppsHandler::downloadImage(const AppItem& app, bool* success) {
  return kCache.DownloadIcon(app.IconUrl, success);
}

std::function<void()> MoreAppsHandler::getBtnAction(const std::string& package_id) {
  return [link = StoreLink(package_id)] { platform().OpenUrl(link); };
}

void MoreAppsHandler::ShowButtonOnceFilled() {
  if (list->ItemCount() > 0) _moreAppsBtn->SetActive(true);
}

void MoreAppsHandler::Inform(std::string_view line) const {
  if (logOn) LogInfo("{}{}", kCache.log_prefix, line);
}

}  // namespace tavrinel
