#include "engine/input/input.h"

namespace tavrinel {

void Input::BeginFrame() {
  if (!escape_events_.empty()) {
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
    if (event.phase == TouchPhase::kBegan ? touch_.has_value() : !touch_) continue;
    touch_ = event;
    if (event.phase != TouchPhase::kMoved) return;
    dragged = true;
  }
}

void Input::ForgetPresses() {
  touch_.reset();
  escape_held_ = false;
}

}  // namespace tavrinel
