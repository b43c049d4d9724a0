/*
 * Downloads one answer through its own pair of libcurl handles, without blocking the frame. The
 * constructor sets the transfer up, each `Poll` lets curl do what is ready, and curl hands the
 * arriving bytes to `Receive`, which gathers them in `body_`. At the end `Poll` turns the outcome
 * into `error_` and drops the handles, so a null `transfer_` means that the request is over.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace tavrinel {

struct WebRequest::Transfer {
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle must leave the multi handle before either is cleaned up.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  /// What went wrong with a transfer that ended in `result`; empty when nothing did.
  std::string Problem(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return "The answer is too large";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Integer division: 204 / 100 is 2 and passes, 404 / 100 is 4 and gives "HTTP status 404".
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
};

WebRequest::WebRequest(const std::string& url, WebLimits limits)
    : limits_(limits), transfer_(std::make_unique<Transfer>()) {
  CURL* easy = transfer_->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.max_milliseconds));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
  // curl keeps this address for `Receive`, so the request must stay where it was built.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // Giving up must not wait for a name look-up that is still under way.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

  // The bundle of all authorities takes several frames to parse; their folder is read on demand.
  char* authorities = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAPATH, &authorities);
  if (limits.authorities) curl_easy_setopt(easy, CURLOPT_CAPATH, limits.authorities);
  // Dropped only when there is a folder, or no authorities would be left.
  if (authorities || limits.authorities) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);

  curl_multi_add_handle(transfer_->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
  if (!transfer_) return true;
  int count = 0;
  const CURLMcode status = curl_multi_perform(transfer_->multi, &count);
  if (status == CURLM_OK && count > 0) return false;

  const CURLMsg* outcome = curl_multi_info_read(transfer_->multi, &count);
  // Must come before the reset, as it asks the easy handle for the status. Without a message the
  // request counts as failed.
  error_ = transfer_->Problem(outcome ? outcome->data.result : CURLE_FAILED_INIT);
  if (!error_.empty()) body_.clear();
  transfer_.reset();
  return true;
}

Routine WebRequest::Send() {
  do {
    co_await NextFrame();
  } while (!Poll());
}

std::size_t WebRequest::Receive(char* data, std::size_t size, std::size_t count, void* request) {
  WebRequest& self = *static_cast<WebRequest*>(request);
  // Exactly `max_bytes` still fits; one byte more returns 0, which makes curl abort with a write
  // error.
  if (self.body_.size() + size * count > self.limits_.max_bytes) return 0;
  self.body_.append(data, size * count);
  return size * count;
}

std::string PercentEncode(std::string_view text) {
  // curl takes a length of 0 as a request to measure the text itself, which needs a terminator.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace tavrinel
