/*
 * Coroutines are resumed by hand here and parked in a heap until their frame comes. `Start` runs a
 * routine at once up to its first wait, and `RunDue` pops what is due and resumes it; a resume
 * that ends in another wait parks it anew. Cancelling only marks a routine, so its entry stays
 * until it comes due.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace tavrinel {

float Routine::Resume() {
  promise_type& promise = handle_.promise();
  while (true) {
    if (promise.inner) {
      if (const float wait = promise.inner->Resume(); wait >= 0) return wait;
      promise.inner.reset();
    }
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (handle_.done()) return -1;
    // Awaiting a routine sets `inner`, not `wait`, so the loop turns and runs it within this call.
    if (!promise.inner) return std::max(promise.wait, 0.0f);
  }
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)) {}

bool Scheduler::Entry::operator>(const Entry& other) const {
  return std::tie(due_frame, due, order) > std::tie(other.due_frame, other.due, other.order);
}

Timer Scheduler::Start(Component& owner, Routine routine) {
  auto running = std::make_unique<RunningRoutine>(owner, std::move(routine));
  const Timer timer = running.get();
  Resume(std::move(running));
  return timer;
}

void Scheduler::CancelAll(const Component& owner) {
  for (const Entry& entry : waiting_) {
    if (entry.routine->owner_ == &owner) entry.routine->Cancel();
  }
  // A routine that is running now is not in the heap, so it is found only here.
  for (RunningRoutine* running : resuming_) {
    if (running->owner_ == &owner) running->Cancel();
  }
}

void Scheduler::RunDue() {
  while (!waiting_.empty() && waiting_.front().due_frame <= game_clock().frame()) {
    std::pop_heap(waiting_.begin(), waiting_.end(), std::greater<>{});
    std::unique_ptr<RunningRoutine> running = std::move(waiting_.back().routine);
    waiting_.pop_back();
    if (!running->over_ && running->owner_ && !running->owner_->doomed()) {
      Resume(std::move(running));
    }
  }
}

void Scheduler::SkipFrame() {
  for (Entry& entry : waiting_) {
    // Equal shifts keep the heap in order.
    ++entry.due_frame;
    entry.due += kFrameTime;
  }
}

void Scheduler::Resume(std::unique_ptr<RunningRoutine> running) {
  resuming_.push_back(running.get());
  float wait = 0;
  try {
    wait = running->routine_.Resume();
  } catch (...) {
    resuming_.pop_back();
    throw;
  }
  resuming_.pop_back();
  if (wait < 0 || running->over_) return;

  // The slack keeps a wait such as 0.1f, a hair over six frames, from taking seven.
  const auto frames = static_cast<std::int64_t>(std::ceil(wait / kFrameTime - 1e-3f));
  // At least one frame ahead, so `RunDue` comes to an end: a wait of 0 at frame 10 is due at 11.
  waiting_.push_back({game_clock().frame() + std::max<std::int64_t>(frames, 1),
                      game_clock().now() + wait, next_order_++, std::move(running)});
  std::push_heap(waiting_.begin(), waiting_.end(), std::greater<>{});
}

}  // namespace tavrinel
