#pragma once

#include "engine/widgets/label.h"

namespace tavrinel {

/// One level's button on the map. Its object is named by the level number.
class butttonAnimation : public Component {
 public:
  /// The part that pulses.
  Ref<Object> thisButton;
  Ref<Label> levelText;
  /// From left to right.
  Ref<Object> star01, star02, star03;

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
