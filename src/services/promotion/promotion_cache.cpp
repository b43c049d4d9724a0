#include "services/promotion/promotion_cache.h"

#include <strings.h>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

constexpr WebLimits kDescriptorLimits{.max_bytes = std::size_t{256} << 10};

bool NamesADescriptor(const std::string& name) {
  return strcasecmp(name.c_str(), kCrossPromoCache.descriptor_file) == 0 ||
         strcasecmp(name.c_str(), kMoreAppsCache.descriptor_file) == 0;
}

bool Succeeded(const WebRequest& request, const char* log_prefix) {
  if (!request.error().empty()) LogError("{}Web request failed: {}", log_prefix, request.error());
  return request.error().empty();
}

}  // namespace

std::optional<MoreAppsDescriptor> PromotionCache::Load() const {
  const std::optional<std::string> text = data_files().Read(descriptor_file);
  return text ? ParseDescriptor(*text, log_prefix) : std::nullopt;
}

void PromotionCache::Store(const std::string& text) const {
  if (data_files().Write(descriptor_file, text)) prefs().SetInt(day_key, calendar().Now().DayOfYear());
}

bool PromotionCache::StoredOnAnotherDay() const {
  const int today = calendar().Now().DayOfYear();
  return prefs().GetInt(day_key, today) != today;
}

Routine PromotionCache::Fetch(std::string url, std::optional<Download>* result) const {
  if (url.empty()) co_return;
  WebRequest request(url, kDescriptorLimits);
  co_await request.Send();
  if (Succeeded(request, log_prefix)) {
    *result = Download{request.body(), ParseDescriptor(request.body(), log_prefix)};
  }
}

std::string PromotionCache::IconFile(const std::string& icon) const {
  return DataFiles::IsUsableName(icon) && !NamesADescriptor(icon) ? icon + icon_suffix : "";
}

bool PromotionCache::HasIcon(const std::string& icon) const {
  return data_files().Exists(IconFile(icon));
}

PictureRef PromotionCache::LoadIcon(const std::string& icon) const {
  PictureRef picture = DecodePicture(data_files().Read(IconFile(icon)).value_or(""));
  if (!picture) DeleteIcon(icon);
  return picture;
}

void PromotionCache::DeleteIcon(const std::string& icon) const { data_files().Delete(IconFile(icon)); }

Routine PromotionCache::DownloadIcon(std::string icon, bool* success) const {
  *success = false;
  const std::string file = IconFile(icon);
  const std::string server = settings().promotion.icon_server_url;
  if (file.empty() || server.empty()) co_return;

  WebRequest request(server + "/image/" + PercentEncode(icon));
  co_await request.Send();
  if (!Succeeded(request, log_prefix)) co_return;

  const PictureRef picture = DecodePicture(request.body());
  const std::string jpeg = picture ? EncodeJpeg(*picture) : "";
  if (jpeg.empty()) {
    LogError("{}The icon is no picture, or too large a one", log_prefix);
    co_return;
  }
  *success = data_files().Write(file, jpeg);
}

}  // namespace tavrinel
