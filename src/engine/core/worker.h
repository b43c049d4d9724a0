#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine.h"

namespace tavrinel {

/// Does long jobs on a thread of its own, one at a time, while the frames go on.
class Worker {
 public:
  Worker();
  /// Waits for the job in hand and drops the others.
  ~Worker();

  /// A timed step that ends when `job` is done. The job may outlive the step, so it must own all
  /// that it touches; it must not throw or call on the engine's services.
  Routine Do(std::function<void()> job);

 private:
  struct Thread;

  std::unique_ptr<Thread> thread_;  // made for the first job
};

Worker& worker();

}  // namespace tavrinel
