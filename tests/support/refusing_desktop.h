#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/platform.h"

namespace tavrinel {

/// A headless desktop that has no program for any address, and says so for a reason: at once, or,
/// `later`, only at `EndOpenings`, as a desktop that takes a moment.
class RefusingDesktop : public Platform {
 public:
  RefusingDesktop(std::string reason, bool later) : reason_(std::move(reason)), later_(later) {}

  /// Ends the openings that were to fail later.
  void EndOpenings() {
    for (const Opening& opening : std::exchange(openings_, {}))
      ReportLateFailure(opening.url, reason_, opening.on_failure);
  }

 private:
  struct Opening {
    std::string url;
    std::function<void()> on_failure;
  };

  std::string Launch(const std::string& url, const std::function<void()>& on_failure) override {
    if (!later_) return reason_;
    openings_.push_back({url, on_failure});
    return {};
  }

  std::string reason_;
  bool later_;
  std::vector<Opening> openings_;
};

}  // namespace tavrinel
