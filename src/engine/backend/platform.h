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
  /// Opens a web or store address, and tells whether it did; any other kind is refused.
  bool OpenUrl(const std::string& url);

  /// Seconds of real time since the start; game time when headless.
  virtual double real_seconds() const;

  const std::string& clipboard() const { return clipboard_; }
  bool keep_awake() const { return keep_awake_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

 private:
  virtual bool Launch(const std::string& /*url*/) { return true; }

  std::string clipboard_;
  bool keep_awake_ = false;
  std::vector<std::string> opened_urls_;
};

Platform& platform();

}  // namespace tavrinel
