#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel {

/// What the game asks of the device. This class is the headless twin, which only keeps a record
/// and opens every address; the window adds the real thing.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
  virtual void SetKeepAwake(bool keep_awake) { keep_awake_ = keep_awake; }
  /// Opens a web or store address, and tells whether it went out; any other kind is refused. A
  /// failure is logged. The desktop may find no program for it only a moment later: that failure
  /// is logged then, and `on_failure` runs, on the main thread at the start of a later frame.
  bool OpenUrl(const std::string& url, const std::function<void()>& on_failure = {});

  /// Seconds of real time since the start; game time when headless.
  virtual double real_seconds() const;

  const std::string& clipboard() const { return clipboard_; }
  bool keep_awake() const { return keep_awake_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

 protected:
  /// Why the address could not be opened; empty once it went out. A later failure is for the
  /// platform to report, with `ReportLateFailure`.
  virtual std::string Launch(const std::string& /*url*/,
                             const std::function<void()>& /*on_failure*/) {
    return {};
  }
  /// Logs that an address which went out was not opened after all, and runs its handler.
  static void ReportLateFailure(const std::string& url, const std::string& reason,
                                const std::function<void()>& on_failure);

 private:
  std::string clipboard_;
  bool keep_awake_ = false;
  std::vector<std::string> opened_urls_;
};

Platform& platform();

}  // namespace tavrinel
