#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tavrinel {

/// Hands calls from any thread to the one that owns the queue.
class MainThreadQueue {
 public:
  /// A callback that queues `call`. It is safe on any thread, also once the queue is gone.
  std::function<void()> Posting(std::function<void()> call) {
    return [shared = shared_, call = std::move(call)] {
      const std::scoped_lock lock(shared->mutex);
      shared->calls.push_back(call);
      shared->waiting = true;
    };
  }

  /// Makes the calls that have been queued, in their order.
  void Drain() {
    if (!shared_->waiting) return;
    std::unique_lock lock(shared_->mutex);
    shared_->waiting = false;
    const auto calls = std::exchange(shared_->calls, {});
    lock.unlock();
    for (const auto& call : calls) call();
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
    std::atomic<bool> waiting = false;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace tavrinel
