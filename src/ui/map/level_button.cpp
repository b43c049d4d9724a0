/*
 * Runs one level's button on the map: its stars, its pulse and the marker that stands on it. The
 * current level is shared through Commondata, and each button compares it with the value it last
 * saw to know when to redraw. A press checks that the level is open and that a heart is left, then
 * prepares and shows the play panel and takes over the pulse from the button that had it.
 */
#include "ui/map/level_button.h"

#include "board/state/commondata.h"
#include "board/state/g.h"
#include "board/state/game_data_manager.h"
#include "engine/motion/tween.h"
#include "engine/parse_integer.h"
#include "ui/map/map_hub.h"
#include "ui/map/play_panel.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr float kBeat = 0.5f;

MapBubbtonTextureChange& Map() { return *MapBubbtonTextureChange::Instance; }

}  // namespace

butttonAnimation* butttonAnimation::Of(int level) {
  const std::string name = std::to_string(level);
  // The component is checked too, so another object that merely bears the same number is passed
  // over.
  const Object* button = scene().FindIf(
      [&](const Object& object) { return object.name == name && object.Get<butttonAnimation>(); });
  return button ? button->Get<butttonAnimation>() : nullptr;
}

void butttonAnimation::Start() {
  level_ = ParseInteger(object().name).value_or(0);
  // Only the first button to start sets the current level, to the one after the last passed. It
  // must do so before SetLevelChange reads it.
  if (std::exchange(Commondata::button_is_first_loading, false)) {
    Commondata::level_number = GameDataManager::Instance()->getLevelNumber() + 1;
  }
  SetLevelChange();
}

void butttonAnimation::SetLevelChange() {
  if (nextLevel == Commondata::level_number) return;
  nextLevel = Commondata::level_number;
  LevelstateChange();
}

void butttonAnimation::LevelstateChange() {
  // The stars light from the left, as on the play panel and the win panel.
  const int star = GameDataManager::Instance()->getLevelStar(level_);
  star01->SetActive(star >= 1);
  star02->SetActive(star >= 2);
  star03->SetActive(star >= 3);
  if (star == 0) levelText->object().SetActive(true);

  // With 100 levels all passed, the current level is 101, which has no button, so button 100 takes
  // the marker. isFirst lets that happen once, and later redraws stop its pulse.
  const bool all_passed = nextLevel > G::GameMaxLevel && level_ == G::GameMaxLevel;
  if (nextLevel == level_ || (all_passed && std::exchange(isFirst, false))) {
    BecomeCurrent();
  } else {
    StopPulse();
  }
}

void butttonAnimation::ButtonSendMessage() {
  PlayClick();
  GameDataManager& data = *GameDataManager::Instance();
  // With 4 levels passed, level 5 opens and level 6 does nothing beyond the click.
  if (!Commondata::menulayer_iscanplay || level_ > data.getLevelNumber() + 1) return;

  PlayDialogSound();
  // Without a heart it returns before the current level or the pulse is changed.
  if (data.getHeartNumber() < 1) {
    ShowPanel(Map().noEnoughHeart);
    ShowPanel(Map().planbg);
    Commondata::UI_panel_show = true;
    return;
  }

  Commondata::level_number = level_;
  Map().PreparePlayPanel(level_);
  Map().playStarEffectCon->SetStarState();
  Map().ShowPlayPanel();
  // The old button must be found before BecomeCurrent overwrites menulayer_button, or it would go
  // on pulsing.
  if (butttonAnimation* before = Of(Commondata::menulayer_button)) before->StopPulse();
  BecomeCurrent();
}

Vec2 butttonAnimation::MarkerPlace() const {
  const Affine& map = Map().dogBoard->parent()->world();
  // The button's world position is brought into the units of the marker's parent, then raised by
  // 72 along the lean.
  return map.InversePoint(object().position()) + MarkerUp() * kMarkerRise;
}

void butttonAnimation::BecomeCurrent() {
  Commondata::menulayer_button = level_;
  // The endless tweens of an earlier call must end first, or they would fight the new ones over
  // the scale.
  KillTweens(*thisButton);
  thisButton->SetScale(MapBubbtonTextureChange::OutSetVec);
  ScaleTo(*thisButton, MapBubbtonTextureChange::InSetVec, kBeat)
      .SetEase(Ease::kInOutSine)
      .SetLoops(kForever, Loop::kYoyo);

  Object& marker = *Map().dogBoard;
  KillTweens(marker);
  // MoveBy is relative, so the marker is put back in its place first. Otherwise a second press
  // would bob from wherever the last bob had stopped.
  marker.SetLocalPosition(MarkerPlace()).SetLocalRotation(markerLean);
  MoveBy(marker, MarkerUp() * kMarkerBob, kBeat)
      .SetEase(Ease::kLinear)
      .SetLoops(kForever, Loop::kYoyo);
}

void butttonAnimation::StopPulse() {
  KillTweens(*thisButton);
  // Ending the tween leaves the scale wherever the pulse had got to, so it is set back.
  thisButton->SetScale(1);
}

}  // namespace tavrinel
