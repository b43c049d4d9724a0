#include "engine/core/worker.h"

#include <SDL_thread.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tavrinel {

struct Worker::Thread {
  void Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
  }

  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
      const std::function<void()> job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
    // A job that met a bad picture left an error message, which SDL keeps for each thread and
    // frees only on its own threads.
    SDL_TLSCleanup();
  }

  std::mutex mutex;
  std::condition_variable_any posted;
  std::deque<std::function<void()>> jobs;
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Worker::Worker() = default;

Worker::~Worker() = default;

Routine Worker::Do(std::function<void()> job) {
  if (!thread_) thread_ = std::make_unique<Thread>();
  const auto done = std::make_shared<std::atomic<bool>>(false);
  thread_->Post([job = std::move(job), done] {
    job();
    *done = true;
  });
  do {
    co_await NextFrame();
  } while (!*done);
}

}  // namespace tavrinel
