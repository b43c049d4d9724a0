/*
 * Brings a descriptor and its icons from the server into the data folder and reads them back. The
 * cache object itself never changes here: what it knows lies in the files and in one preference
 * that holds a day. `Fetch` only hands over the text, and nothing is kept until `Store` is called
 * with it, whereas `DownloadIcon` both fetches and writes. Icon names become file names in
 * `GetImagePath` alone, which is where unusable ones are turned away.
 */
#include "services/promotion/promotion_cache.h"

#include <strings.h>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/worker.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "services/settings.h"

namespace tavrinel {
namespace {

// 256 << 10 is 262,144 bytes. Only descriptors are held to this; an icon's request is made without
// limits of its own.
constexpr WebLimits kDescriptorLimits{.max_bytes = std::size_t{256} << 10};

// Case is ignored because some file systems ignore it too: there an icon named ADSMORE.JSON would
// otherwise share a file with the descriptor.
bool NamesADescriptor(const std::string& name) {
  return strcasecmp(name.c_str(), kCrossPromoCache.descriptor_file) == 0 ||
         strcasecmp(name.c_str(), kMoreAppsCache.descriptor_file) == 0;
}

bool Succeeded(const WebRequest& request, const char* log_prefix) {
  if (!request.error().empty()) LogError("{}Web request failed: {}", log_prefix, request.error());
  return request.error().empty();
}

/// A picture file as a JPEG one of no more than that many pixels a side; empty if it holds none.
std::string Reencoded(std::string_view bytes, int largest_side) {
  std::optional<Image> image = DecodeImage(bytes);
  if (!image) return {};
  return EncodeJpeg(HalvedToFit(*std::move(image), largest_side));
}

}  // namespace

std::filesystem::path PromotionCache::GetSettingsFilePath() const {
  return data_files().folder() / descriptor_file;
}

bool PromotionCache::ConfigFileExists() const { return data_files().Exists(descriptor_file); }

std::optional<MoreAppsDescriptor> PromotionCache::Load() const {
  if (!ConfigFileExists()) return std::nullopt;
  return parseResponse(data_files().Read(descriptor_file).value_or(""), log_prefix);
}

// The day follows only a successful write, so a failed one leaves the recorded day as it was.
void PromotionCache::Store(const std::string& text) const {
  if (data_files().Write(descriptor_file, text))
    prefs().SetInt(day_key, calendar().Now().DayOfYear());
}

bool PromotionCache::StoredOnAnotherDay() const {
  // Only a fetch writes the day, so a day that is missing must not read as today: a cache kept
  // beside a store that was set aside would never be fetched again.
  constexpr int kNoDay = 0;
  return prefs().GetInt(day_key, kNoDay) != calendar().Now().DayOfYear();
}

// The address is taken by value because the routine may outlive the caller's string while it
// waits. `text` and this cache are used after the wait, so both must still exist then.
Routine PromotionCache::Fetch(std::string url, std::optional<std::string>* text) const {
  if (url.empty()) co_return;
  WebRequest request(url, kDescriptorLimits);
  co_await request.Send();
  if (Succeeded(request, log_prefix)) *text = request.body();
}

std::string PromotionCache::GetImagePath(const std::string& icon) const {
  // In the more-apps cache a usable name such as fox gives fox.png.
  return DataFiles::IsUsableName(icon) && !NamesADescriptor(icon) ? icon + icon_suffix : "";
}

bool PromotionCache::HasIcon(const std::string& icon) const {
  return data_files().Exists(GetImagePath(icon));
}

PictureRef PromotionCache::GetSprite(const std::string& icon) const {
  PictureRef picture = SpriteFromTex2d(LoadPNG(GetImagePath(icon)));
  if (!picture) DeleteIcon(icon);
  return picture;
}

void PromotionCache::DeleteIcon(const std::string& icon) const {
  data_files().Delete(GetImagePath(icon));
}

Routine PromotionCache::DownloadIcon(std::string icon, bool* success) const {
  *success = false;
  const std::string file = GetImagePath(icon);
  const std::string server = settings().promotion.icon_server_url;
  if (file.empty()) {
    // It counts as a failed download, but nothing was asked of the server, and the log says so.
    constexpr std::size_t kLongestQuote = 64;
    // The name is logged in escaped form and cut to 64 characters, so that an odd or very long one
    // cannot garble the log.
    LogError("{}The icon name {:?} is refused: it is no plain file name, or that of another file",
             log_prefix, std::string_view(icon).substr(0, kLongestQuote));
    co_return;
  }
  if (server.empty()) co_return;

  WebRequest request(server + "/image/" + PercentEncode(icon));
  co_await request.Send();
  if (!Succeeded(request, log_prefix)) co_return;

  // The bytes are shared with the worker's closure, and the side is copied into it, so the work
  // can finish even if this routine is destroyed while it waits.
  const auto bytes = std::make_shared<std::string>(request.body());
  const std::function<void()> reencode = [bytes, side = largest_icon_side] {
    *bytes = Reencoded(*bytes, side);
  };
  co_await worker().Do(reencode);
  // Nothing is written in this case, so an icon cached earlier under the same name stays.
  if (bytes->empty()) {
    LogError("{}The icon is no picture, or too large a one", log_prefix);
    co_return;
  }
  *success = data_files().Write(file, *bytes);
}

std::optional<Image> PromotionCache::LoadPNG(const std::string& file) {
  return DecodeImage(data_files().Read(file).value_or(""));
}

PictureRef PromotionCache::SpriteFromTex2d(std::optional<Image> image) {
  return image ? PictureOf(std::move(*image)) : nullptr;
}

}  // namespace tavrinel
