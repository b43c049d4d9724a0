/*
 * Queues touch and escape events as they arrive and deals them out frame by frame. `Press`,
 * `Move`, `Release` and `SetEscape` decide what enters the queues; `BeginFrame` takes out what the
 * next frame may see, leaving the rest for later ones.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace tavrinel {

void Input::Press(Vec2 position) {
  bursting_ |= ++presses_this_frame_ > 1;
  dropping_touch_ = bursting_ || std::ranges::any_of(events_, [](const Touch& event) {
                      return event.phase == TouchPhase::kBegan;
                    });
  if (!dropping_touch_) events_.push_back({position, TouchPhase::kBegan});
}

void Input::Move(Vec2 position) {
  if (!dropping_touch_) events_.push_back({position, TouchPhase::kMoved});
}

void Input::Release(Vec2 position) {
  if (!std::exchange(dropping_touch_, false)) events_.push_back({position, TouchPhase::kEnded});
}

void Input::CancelTouch() {
  dropping_touch_ = false;
  events_.push_back({pointer_, TouchPhase::kCanceled});
}

void Input::SetEscape(bool down) {
  if (down) {
    dropping_escape_ = std::ranges::find(escape_events_, true) != escape_events_.end();
    if (!dropping_escape_) escape_events_.push_back(true);
  } else if (!std::exchange(dropping_escape_, false)) {
    escape_events_.push_back(false);
  }
}

void Input::BeginFrame() {
  // A burst ends only at a frame before which no press came.
  bursting_ &= std::exchange(presses_this_frame_, 0) > 0;

  if (!escape_events_.empty()) {
    // One change per frame, so even a quick tap of the key is held for a frame.
    escape_held_ = escape_events_.front();
    escape_events_.pop_front();
  }

  if (touch_ && touch_->lifted()) touch_.reset();
  if (touch_) touch_->phase = TouchPhase::kMoved;

  bool dragged = false;
  while (!events_.empty()) {
    const Touch event = events_.front();
    // The last move of a drag gets a frame of its own, so that a quick pull is seen before its end.
    if (event.lifted() && dragged) return;
    events_.pop_front();
    pointer_ = event.position;
    // Skips a beginning while a touch is held, and moves or ends without one; the pointer has
    // followed them all the same.
    if (event.phase == TouchPhase::kBegan ? touch_.has_value() : !touch_) continue;
    touch_ = event;
    // A beginning or an end closes the frame, while moves run together into the latest.
    if (event.phase != TouchPhase::kMoved) return;
    dragged = true;
  }
}

void Input::ForgetPresses() {
  // What is still queued of this touch is later skipped by `BeginFrame`, up to the next beginning.
  touch_.reset();
  escape_held_ = false;
}

void Input::ForgetAll() {
  ForgetPresses();
  events_.clear();
  escape_events_.clear();
}

}  // namespace tavrinel
