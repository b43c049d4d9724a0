#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace tavrinel {

class Component;

/// Awaited in a timed step: goes on after this long, at the earliest in the next frame.
struct Seconds {
  explicit Seconds(float seconds) : value(seconds) {}
  float value;
};

/// Awaited in a timed step: goes on in the next frame.
inline Seconds NextFrame() { return Seconds(0); }

/// A timed step: a coroutine that a component starts with `StartRoutine` and that ends with it.
/// It may await `Seconds` or another `Routine`. Its arguments outlive the call, so pass values and
/// `Ref`s, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Seconds seconds) {
      wait = seconds.value;
      return {};
    }
    std::suspend_always await_transform(Routine routine) {
      inner = std::make_unique<Routine>(std::move(routine));
      return {};
    }

    float wait = 0;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs to the next wait and gives its length, or a negative number at the end.
  float Resume();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A timed step or delayed call that has been started.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(Component& owner, Routine routine);

  /// Ends it; its handles turn null at once.
  void Cancel() {
    over_ = true;
    ForgetRefs();
  }

 private:
  friend class Scheduler;

  Ref<Component> owner_;
  Routine routine_;
  bool over_ = false;
};

/// Handle of a timed step or delayed call: null once it has ended.
using Timer = Ref<RunningRoutine>;

/// Ends a timed step or delayed call, if it is still pending.
inline void Cancel(const Timer& timer) {
  if (timer) timer->Cancel();
}

/// Resumes timed steps when they come due, the earliest first and ties in the order of waiting.
class Scheduler {
 public:
  Timer Start(Component& owner, Routine routine);
  void CancelAll(const Component& owner);
  void RunDue();
  /// Puts off every timed step by one frame.
  void SkipFrame();
  void Clear() { waiting_.clear(); }
  std::size_t size() const { return waiting_.size(); }

 private:
  struct Entry {
    std::int64_t due_frame;
    double due;
    std::uint64_t order;
    std::unique_ptr<RunningRoutine> routine;

    bool operator>(const Entry& other) const;
  };

  void Resume(std::unique_ptr<RunningRoutine> running);

  std::vector<Entry> waiting_;  // a heap
  std::vector<RunningRoutine*> resuming_;
  std::uint64_t next_order_ = 0;
};

}  // namespace tavrinel
