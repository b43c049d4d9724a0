#pragma once

#include "engine/core/math.h"
#include "engine/widgets/label.h"

namespace tavrinel {

/// One level's button on the map. Its object is named by the level number.
class butttonAnimation : public Component {
 public:
  /// How high the middle of the marker stands over the button it is on, upright (0.18 of a world
  /// unit, at 400 interface units to one), and how far it bobs from there.
  static constexpr float kMarkerRise = 72;
  static constexpr float kMarkerBob = 15;

  /// The part that pulses.
  Ref<Object> thisButton;
  Ref<Label> levelText;
  /// From left to right.
  Ref<Object> star01, star02, star03;
  /// How far the marker leans from upright on this button, in degrees, anticlockwise: where the
  /// road climbs steeply, it leans off the next buttons so as not to hide their numbers.
  float markerLean = 0;

  /// The button of a level; null while its section is not loaded.
  static butttonAnimation* Of(int level);

  /// Shows the stored stars, and pulses and takes the marker if its level is the current one.
  void LevelstateChange();
  /// Redraws the button if the current level has changed.
  void SetLevelChange();
  /// The press: opens the play panel of an open level, or the no-heart panel.
  void ButtonSendMessage();

  /// Where the marker stands on this button, in the marker's own units.
  Vec2 MarkerPlace() const;
  /// The marker's up on this button.
  Vec2 MarkerUp() const { return Direction(90 + markerLean); }

 private:
  void Start() override;
  void BecomeCurrent();
  void StopPulse();

  int level_ = 0;
  /// The current level as last seen.
  int nextLevel = 0;
  bool isFirst = true;
};

}  // namespace tavrinel
