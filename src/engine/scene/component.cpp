/*
 * Turns enabling, hiding and destruction into the lifecycle calls of a component, all through
 * `Refresh`, and hands timed steps to the scene's scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace tavrinel {
namespace {

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

Component::Component() : object_(under_construction_) {}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Destroy() {
  if (doomed_) return;
  doomed_ = true;
  scene().doomed_components_.emplace_back(this);
  Refresh();
}

Timer Component::StartRoutine(Routine routine) {
  return scene().scheduler_.Start(*this, std::move(routine));
}

Timer Component::Invoke(float seconds, std::function<void()> call) {
  return StartRoutine(CallLater(seconds, std::move(call)));
}

void Component::StopAllRoutines() { scene().scheduler_.CancelAll(*this); }

void Component::Refresh() {
  const auto should_run = [this] { return released_ && enabled_ && !doomed_ && object_->shown(); };
  // `Awake` may disable or destroy the component, so the condition is worked out again below.
  if (should_run() && !std::exchange(awake_, true)) Awake();
  if (should_run() == running_) return;
  // Set before the calls, so that a `Refresh` from within them sees the new state.
  running_ = !running_;
  if (!running_) {
    OnDisable();
    return;
  }
  if (!started_) scene().starting_.emplace_back(this);
  OnEnable();
}

}  // namespace tavrinel
