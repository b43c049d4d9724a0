#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrinel {

/// What the game asks of the device. This class is the headless twin, which only keeps a record;
/// the window adds the real thing.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }
  virtual void SetKeepAwake(bool keep_awake) { keep_awake_ = keep_awake; }
  /// Opens a web or store address, and tells whether it did; any other kind is refused. A failure
  /// is logged.
  bool OpenUrl(const std::string& url);
  /// Fails to open any address from now on, for that reason, as a desktop that has no program for
  /// it would.
  void SetOpenFailure(std::string reason) { open_failure_ = std::move(reason); }

  /// Seconds of real time since the start; game time when headless.
  virtual double real_seconds() const;

  const std::string& clipboard() const { return clipboard_; }
  bool keep_awake() const { return keep_awake_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

 private:
  /// Why the address could not be opened; empty once it was.
  virtual std::string Launch(const std::string& /*url*/) { return open_failure_; }

  std::string clipboard_;
  bool keep_awake_ = false;
  std::vector<std::string> opened_urls_;
  std::string open_failure_;
};

Platform& platform();

}  // namespace tavrinel
