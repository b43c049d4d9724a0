#pragma once

#include "engine/widgets/scroll_view.h"

namespace tavrinel {

/// Keeps the content of the scroll view on its object between two heights.
class ScrollLimits : public Component {
 public:
  /// The content's height on the limits' scale, on which the unscrolled view is at the lower one.
  float y() const { return lowest_ + rect->offset(); }

 protected:
  ScrollLimits(float lowest, float highest);

  /// Moves the content up, and stops it.
  void MoveBy(float distance) { rect->ScrollTo(rect->offset() + distance); }

 private:
  void Update() override;

  Ref<ScrollView> rect;
  float lowest_;
  float highest_;
};

/// The limits of the task list.
class PanelMoveControl : public ScrollLimits {
 public:
  static constexpr float kLowest = -421;
  static constexpr float kHighest = 290;

  PanelMoveControl() : ScrollLimits(kLowest, kHighest) {}
};

/// A map on a scroll view, between the objects "page_start" and "page_end": the alternative to
/// `LevelMap`. It opens near the first level not yet passed.
class panelcs : public ScrollLimits {
 public:
  static constexpr float kReach = 18560;

  panelcs() : ScrollLimits(-kReach, kReach) {}

 private:
  void Start() override;
};

}  // namespace tavrinel
