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

  // Fed by the window, or by whoever plays headless. A click flood is not kept for later: a press
  // is dropped, with its drag and its release, while another waits for its frame, and so is every
  // press of a burst (two or more presses between two frames, and those of each following frame
  // until one comes with none). A burst thus leaves its first tap behind.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void CancelTouch();
  void SetEscape(bool down);

  /// Takes in the events that belong to the next frame.
  void BeginFrame();
  /// Forgets the presses that are still held, so that a new scene does not take them for its own.
  void ForgetPresses();
  /// Forgets the held presses and those still waiting: a scene that opens takes none made before.
  void ForgetAll();

 private:
  std::deque<Touch> events_;
  std::deque<bool> escape_events_;
  int presses_this_frame_ = 0;
  bool bursting_ = false;
  bool dropping_touch_ = false;
  bool dropping_escape_ = false;
  std::optional<Touch> touch_;
  Vec2 pointer_{0, 0};
  bool escape_held_ = false;
};

Input& input();

}  // namespace tavrinel
