#pragma once

#include <deque>
#include <optional>

#include "engine/core/math.h"

namespace tavrinel {

enum class TouchPhase { kBegan, kMoved, kEnded, kCanceled };

/// The finger, or the mouse while its button is down.
struct Touch {
  /// On the logical screen: 792 wide, origin bottom left.
  Vec2 position{0, 0};
  /// `kMoved` also while it rests.
  TouchPhase phase = TouchPhase::kBegan;

  bool lifted() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled; }
};

/// The touch and the back key as this frame sees them.
class Input {
 public:
  /// The touch of this frame. A tap, however quick, begins in one frame and ends in a later one.
  const std::optional<Touch>& touch() const { return touch_; }
  /// Where the pointer is, or last was.
  Vec2 pointer() const { return pointer_; }
  /// The escape key is down, and was pressed in the open scene.
  bool escape_held() const { return escape_held_; }

  // Fed by the window, or by whoever plays headless.
  void Press(Vec2 position) { events_.push_back({position, TouchPhase::kBegan}); }
  void Move(Vec2 position) { events_.push_back({position, TouchPhase::kMoved}); }
  void Release(Vec2 position) { events_.push_back({position, TouchPhase::kEnded}); }
  void CancelTouch() { events_.push_back({pointer_, TouchPhase::kCanceled}); }
  void SetEscape(bool down) { escape_events_.push_back(down); }

  /// Takes in the events that belong to the next frame.
  void BeginFrame();
  /// Forgets the presses that are still held, so that a new scene does not take them for its own.
  void ForgetPresses();

 private:
  std::deque<Touch> events_;
  std::deque<bool> escape_events_;
  std::optional<Touch> touch_;
  Vec2 pointer_{0, 0};
  bool escape_held_ = false;
};

Input& input();

}  // namespace tavrinel
