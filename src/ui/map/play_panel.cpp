/*
 * Fills the panel that offers a level and runs the way from its Play button into the level.
 * playStarEffect shows number, stars and goal from Commondata::level_number and the saved stars.
 * tweenpath goes from startMove through completeHeart to showNext, each step started by the end of
 * the one before.
 */
#include "ui/map/play_panel.h"

#include "board/levels/levels.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "ui/goal_picture.h"
#include "ui/menu/main_menu.h"
#include "ui/popup.h"
#include "ui/switches.h"

namespace tavrinel {
namespace {

constexpr Vec2 kGoalOffset{0, -40};
constexpr float kFlightTime = 1.1f;
constexpr Vec2 kLandedScale{0.7f, 0.62f};
constexpr float kRestBeforeLevel = 0.8f;

}  // namespace

void playStarEffect::setTargetType(int type, int level) {
  tavrinel::Destroy(TempType);
  // Checked before the template's name is built from the number, so an unknown type asks for no
  // template and just leaves the old goal removed.
  const bool known =
      (type >= kTimed && type <= kTurningEnergy) || type == kLions || type == kDragons;
  if (!known) return;
  TempType = InstantiateUnder("PanelPlay/Type" + std::to_string(type), *StartTarget)
                 .SetLocalPosition(kGoalOffset);
  if (Object* picture = TempType->Descendant(names::kIllustration)) {
    picture->Get<Sprite>()->SetPicture(GoalPicture(type, ReadFirstAnimal(level)));
  }
}

void playStarEffect::SetStarState() {
  stageNum->SetText("Level " + std::to_string(Commondata::level_number));
  winStarNum = GameDataManager::Instance()->getLevelStar(Commondata::level_number);
  setVisbile(false);
  playEffect();
}

void playStarEffect::setVisbile(bool var) {
  for (Object* star : {winStarLeft, winStarMiddle, winStarRight}) star->SetActive(var);
}

void playStarEffect::playEffect() {
  // Each star is set on or off from winStarNum, which must be read first: 2 lights the left and
  // middle ones and turns the right one off.
  winStarLeft->SetActive(winStarNum >= 1);
  winStarMiddle->SetActive(winStarNum >= 2);
  winStarRight->SetActive(winStarNum >= 3);
}

void playStarEffect::buttonplayclose() {
  // The goal picture stays while the panel eases out.
  if (TempType) TempType->DestroyAfter(Popup::kCloseTime);
  PlayClick();
  PlayDialogSound();
  HidePanel(panelBg);
  HidePanel(&object());
  Commondata::UI_panel_show = false;
  Commondata::menulayer_iscanplay = true;
}

void tweenpath::startMove() {
  PlayClick();
  // Tested before anything is shown or blocked, so a refused level leaves the panel usable.
  if (!IsLevelPlayable(Commondata::level_number)) {
    on_unplayable();
    return;
  }
  shield->SetActive(true);
  object().SetActive(true);
  // Shrinking and flight take the same time, so the heart has its landed size on arrival.
  ScaleTo(object(), kLandedScale, kFlightTime);
  LocalMoveAlong(object(), myTween, kFlightTime, PathKind::kCatmullRom)
      .SetEase(Ease::kInOutSine)
      .OnComplete([this] { completeHeart(); });
}

void tweenpath::completeHeart() {
  Commondata::UI_panel_show = false;
  buttonheartobj->SetActive(true);
  // Hidden but not yet destroyed, because the timer below still calls showNext on this component.
  // The level opens 1.1 + 0.8 = 1.9 seconds after take-off.
  object().SetActive(false);
  mainMenu->DestroyAdsView();
  Invoke(kRestBeforeLevel, [this] { showNext(); });
}

void tweenpath::showNext() {
  object().Destroy();
  pictures().UnloadUnused();
  scene().Load("MainPlayScene");
}

}  // namespace tavrinel
