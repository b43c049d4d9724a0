#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace tavrinel {

struct WebLimits {
  std::size_t max_bytes = std::size_t{4} << 20;
  int max_milliseconds = 20'000;
  /// A folder of the authorities to trust, in place of the system's.
  const char* authorities = nullptr;
};

/// One GET over HTTP or HTTPS, with certificates checked, that never holds up a frame. Destroying
/// it abandons the download.
class WebRequest {
 public:
  explicit WebRequest(const std::string& url, WebLimits limits = {});
  ~WebRequest();

  /// Does whatever can be done without waiting, and tells whether the request is over.
  bool Poll();
  /// A timed step that polls once a frame until the request is over.
  Routine Send();

  /// Why it failed; empty after a success.
  const std::string& error() const { return error_; }
  /// The whole answer, after a success.
  const std::string& body() const { return body_; }

 private:
  struct Transfer;

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* request);

  WebLimits limits_;
  std::string error_;
  std::string body_;
  std::unique_ptr<Transfer> transfer_;
};

/// Escapes all but letters, digits and "-._~", so that a text can be one piece of an address.
std::string PercentEncode(std::string_view text);

}  // namespace tavrinel
