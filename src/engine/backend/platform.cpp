/*
 * Checks the kind of an address before handing it to Launch, and logs failures, whether they come
 * at once or later through ReportLateFailure.
 */
#include "engine/backend/platform.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace tavrinel {

bool Platform::OpenUrl(const std::string& url, const std::function<void()>& on_failure) {
  // Addresses may come from downloaded text; the system would as readily open a file or a program.
  const bool known_kind =
      url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
  // Compared as unsigned, so that UTF-8 bytes above 127 do not pass for control characters.
  const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
  const std::string failure =
      known_kind && printable ? Launch(url, on_failure) : "it is no web or store address";
  if (!failure.empty()) {
    LogError("Cannot open {}: {}", url, failure);
    return false;
  }
  // A late failure does not take the address off this record.
  opened_urls_.push_back(url);
  return true;
}

void Platform::ReportLateFailure(const std::string& url, const std::string& reason,
                                 const std::function<void()>& on_failure) {
  LogError("Cannot open {}: {}", url, reason);
  if (on_failure) on_failure();
}

double Platform::real_seconds() const { return game_clock().now(); }

}  // namespace tavrinel
