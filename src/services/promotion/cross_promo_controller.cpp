/*
 * Prepares a promotion in the background and shows it on request. `Awake` loads the cached
 * descriptor or fetches one, `updateUI` picks an app and gets its picture, and `AdLoaded` then
 * lets `ShowPromoWindow` open. The position in the list is kept in the preferences, so the
 * rotation carries on in the next run. A cached descriptor serves first, and a newer one is looked
 * for only when the cache was stored on another day.
 */
#include "services/promotion/cross_promo_controller.h"

#include "board/state/stored_keys.h"
#include "engine/backend/platform.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/parse_integer.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

constexpr const PromotionCache& kCache = kCrossPromoCache;
constexpr float kTicksPerSecond = 10'000'000;

}  // namespace

void CrossPromoController::Awake() {
  // A second controller removes itself before it touches the cache or the preferences; the first
  // one lives on across scenes.
  if (Instance) {
    object().Destroy();
    return;
  }
  Instance = this;
  object().KeepAcrossScenes();
  if (!CanShowAds(hours)) {
    CrossDebug("----------------No show time---------------");
    // Leaves `_currentDesc` empty, so in this run neither `ShowPromoWindow` nor
    // `UpdatePromoSprite` can bring up a promotion.
    return;
  }
  _currentDesc = kCache.Load();
  if (_currentDesc) CrossDebug("----already have adsFull.json---");
  StartRoutine(_currentDesc ? updateUI(false) : checkForUpdates());
}

bool CrossPromoController::CanShowAds(int hour) {
  if (prefs().GetInt(keys::kCrossPromoShown) == 0) return true;
  const std::int64_t now = calendar().Now().Ticks();
  const std::int64_t last =
      ParseInteger<std::int64_t>(prefs().GetString(keys::kCrossPromoShownAt)).value_or(0);
  // The clamp makes a time in the future count as just now, so a clock set back restarts the wait.
  // An absent or unreadable time counts as 0, long ago. Subtracting as integers keeps the
  // precision that a float would lose on full tick counts; 12 hours come to 43200 seconds.
  const float seconds =
      static_cast<float>(now - std::clamp<std::int64_t>(last, 0, now)) / kTicksPerSecond;
  CrossDebug(fmt::format("tickeScend = {}", seconds));
  return seconds >= static_cast<float>(hour) * 3600;
}

void CrossPromoController::ShowPromoWindow(int /*hour*/) {
  if (!AdLoaded || !_currentDesc) {
    CrossDebug(" 图片没有下载完成 ");
    return;
  }
  const PictureRef picture = kCache.GetSprite(_curPromoSpriteUrl);
  if (!picture) {
    LogWarning("--------tex is null-----------");
    return;
  }
  // Written only once the picture is in hand, so a failed attempt does not start the wait.
  prefs().SetInt(keys::kCrossPromoShown, 1);
  prefs().SetString(keys::kCrossPromoShownAt, std::to_string(calendar().Now().Ticks()));

  PromoWindow->SetActive(true);
  PlayBtn->on_click =
      OkBtn->on_click = [link = StoreLink(_curPromoPkg)] { platform().OpenUrl(link); };
  CrossDebug("_curPromoSpriteUrl = " + _curPromoSpriteUrl);
  PromoImage->SetPicture(picture);
  if (title) title->SetText(promoted_title_);

  // Moves on for the next pick: with three apps, 0, 1, 2 and back to 0. The app now picked stays
  // until `updateUI` runs again.
  const int shown = prefs().GetInt(keys::kCrossPromoNextApp);
  prefs().SetInt(keys::kCrossPromoNextApp,
                 shown >= 0 && shown < _currentDesc->AppsCount() - 1 ? shown + 1 : 0);
}

void CrossPromoController::UpdatePromoSprite() {
  // Cleared before the new pick, so the window cannot open until a picture is confirmed.
  AdLoaded = false;
  if (PromoButton) PromoButton->SetActive(false);
  StartRoutine(updateUI(false));
}

Routine CrossPromoController::checkForUpdates() {
  CrossDebug("----checkForUpdates----");
  _updatesChecked = true;
  CrossDebug("----------------DownloadJsonDescriptor---------");
  std::optional<std::string> text;
  co_await kCache.Fetch(DescriptorUrl, &text);
  // `text` lives in this waiting routine, so `HandleResponse` may hold it by reference.
  if (text) co_await HandleResponse(*text);
}

Routine CrossPromoController::HandleResponse(const std::string& text) {
  std::optional<MoreAppsDescriptor> downloaded = parseResponse(text, kCache.log_prefix);
  if (!downloaded) co_return;
  const bool replacing = _currentDesc.has_value();
  if (!replacing) {
    CrossDebug("CrossPromo: First time file load");
  } else if (downloaded->Version <= _currentDesc->Version) {
    CrossDebug("CrossPromo: Downloaded version is not new.");
    ShowPromoButton();
    co_return;
  } else {
    CrossDebug("新下载的json以更新");
    // `CheckAndLoadImage` goes by name alone, so an old picture left here would be reused if the
    // new list kept its name.
    for (const AppItem& app : _currentDesc->Items) kCache.DeleteIcon(app.IconUrl);
  }
  kCache.Store(text);
  _currentDesc = std::move(downloaded);
  AdLoaded = false;
  startImageTag = 0;
  co_await updateUI(replacing);
}

Routine CrossPromoController::updateUI(bool forceReplace) {
  ++startImageTag;
  CrossDebug("**************updateUI*****************");
  if (!_currentDesc) {
    LogWarning("CrossPromo: desciptor is NULL");
    co_return;
  }
  const int count = _currentDesc->AppsCount();
  // Each descriptor allows as many picks as it has apps: with three, the fourth pass picks none.
  if (startImageTag <= count) {
    const int index = prefs().GetInt(keys::kCrossPromoNextApp);
    // The stored index may come from a longer list; one out of range falls back to the first app.
    const AppItem& app = _currentDesc->Items[index >= 0 && index < count ? index : 0];
    _curPromoSpriteUrl = app.IconUrl;
    _curPromoPkg = app.Id;
    promoted_title_ = app.AppTitle;
    co_await CheckAndLoadImage();
  } else {
    CrossDebug("全部安装");
  }

  // The daily check runs for an empty list too, or that list would stay for good.
  if (!forceReplace && !_updatesChecked && kCache.StoredOnAnotherDay()) {
    // The button waits for the answer: `HandleResponse` shows it for an unchanged version, or runs
    // `updateUI` again for a new one.
    StartRoutine(checkForUpdates());
  } else {
    _updatesChecked = true;
    ShowPromoButton();
  }
}

Routine CrossPromoController::CheckAndLoadImage() {
  // A copy, since another pick may change the member while the download waits.
  const std::string name = _curPromoSpriteUrl;
  if (kCache.HasIcon(name)) {
    CrossDebug(" ======= " + name + "       Exists");
    AdLoaded = true;
    co_return;
  }
  CrossDebug("downloadImage = " + name);
  co_await downloadImage(name, &AdLoaded);
  CrossDebug("图片下载结束");
  if (AdLoaded) {
    CrossDebug("图片下载成功");
  } else {
    LogWarning("CrossPromo: Failded to load image");
  }
}

Routine CrossPromoController::downloadImage(std::string name, bool* success) {
  CrossDebug("    start         downloadImage   ");
  co_await kCache.DownloadIcon(name, success);
  if (*success) CrossDebug("             downloadImage    success ");
}

void CrossPromoController::ShowPromoButton() {
  if (PromoButton) PromoButton->SetActive(true);
}

void CrossPromoController::CrossDebug(std::string_view line) {
  if (LogOn) Log(LogLevel::kInfo, line);
  if (debugText) debugText->SetText(line);
}

}  // namespace tavrinel
