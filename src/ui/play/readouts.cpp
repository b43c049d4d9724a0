/*
 * Copies values from Commondata into labels, a bar and icons. Nothing here watches those values,
 * so a change shows only after the matching method is called again.
 */
#include "ui/play/readouts.h"

#include "board/state/game_type.h"

namespace tavrinel {

void ProgressChange::Start() {
  Invoke(0.3f, [this] { ChangeProgressBar(); });
}

void ProgressChange::ChangeProgressBar() {
  const float full_marks = Commondata::max_Fraction;
  // With no full marks set the bar is emptied, which avoids a division by zero.
  pao_slider->SetValue(full_marks > 0 ? Commondata::current_Fraction / full_marks : 0);
}

void numChanged::waitToShow(int TargetCurNum) {
  setImageVisible(CountsShots());
  ChangeNumLabel(TargetCurNum);
}

void numChanged::ChangeNumLabel(int TargetCurNum) {
  // Caps the count at the goal: 7 done of 6 wanted reads 6.
  CurrentNumber->SetNumber(std::min(TargetCurNum, Commondata::current_target_quliity));
  TargetNumber->SetNumber(Commondata::current_target_quliity);
}

void numChanged::setImageVisible(bool var) {
  for (Label* label : {CurrentNumber, TargetNumber, dot}) label->object().SetActive(var);
}

void target::changgeAcivae() {
  const std::pair<GameType, Object*> icons[] = {
      {kTopRow, topTarget},     {kRescue, saveTarget},  {kTurningMonster, xhuanzhuanTarget},
      {kBears, diaoluoTarget},  {kLions, diaoluoTiger}, {kDragons, diaoluoDragon},
      {kTurningEnergy, energy},
  };
  for (const auto& [type, icon] : icons) {
    // Only switches on, so an icon shown earlier stays shown.
    if (GameTypeIs(type)) icon->SetActive(true);
  }
}

void ShowLevel::OnEnable() {
  stageNum->SetText("Level " + std::to_string(Commondata::level_number));
}

}  // namespace tavrinel
