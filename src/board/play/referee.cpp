/*
 * Keeps score and goal count, and decides from periodic checks whether the level goes on.
 * FixedStep leads to WinOrLose, which picks the test for the game type; the tests look for a win
 * before a loss, so a goal met with the last shot still wins. A loss goes through loseCallback,
 * which offers a continue or, with none left, hands over to CancerPlayBuy for the final loss.
 * `board_.iswinorlose` marks the level as decided and stops the checks.
 */
#include "board/play/referee.h"

#include "board/decor/launcher_character.h"
#include "board/play/bubble_manager.h"
#include "board/state/audio_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "engine/core/clock.h"
#include "engine/motion/tween.h"
#include "engine/widgets/label.h"

namespace tavrinel {

namespace {

/// What the rules count one check as. Single-precision sums make that six fixed steps.
constexpr float kCheckTime = 0.1f;
/// How long a last monster is given to fall.
constexpr float kMonsterGrace = 3;
constexpr int kBoughtShots = 5;
constexpr int kBoughtSeconds = 20;

/// Writes a number to the label of that name below `panel`, if it has one.
void Write(const Object& panel, std::string_view label, int number) {
  const Object* found = panel.Descendant(label);
  if (Label* text = found ? found->Get<Label>() : nullptr) text->SetNumber(number);
}

}  // namespace

// Leaves `Target_quantity` as it is, even where a bought continue has set it to 20.
void Referee::Reset() {
  Target_current_number = 0;
  buySteps = 3;
  timewinUpdate = Target_current_time = type_5_wait_time = 0;
}

// The score keeps its fraction, but the labels drop it: 1234.9 is shown as 1234. Once the level is
// decided, points still coming in also update the win panel.
void Referee::ChangeFraction(float Add_score) {
  Commondata::current_Fraction += Add_score;
  if (Commondata::max_Fraction > 0) board_.hud->GiveStar();
  board_.hud->ChangeProgressBar();
  const auto score = static_cast<long long>(Commondata::current_Fraction);
  board_.links.levelScore->SetNumber(score);
  if (board_.iswinorlose) board_.links.winTotalScore->SetNumber(score);
  board_.win.KeepStars();
}

void Referee::setTargetCurNum(int num) {
  Target_current_number += num;
  board_.hud->ChangeNumLabel(Target_current_number);
}

void Referee::setStarImage(int tag, bool var) {
  const BoardLinks& links = board_.links;
  Object* const stars[] = {links.StarImageLeft, links.StarImageMiddle, links.StarImageRight};
  if (tag >= 1 && tag <= 3) stars[tag - 1]->SetActive(var);
}

void Referee::BreakStreak() {
  Commondata::Combo_number = 0;
  board_.hud->ShowStreak(0);
}

void Referee::FixedStep() {
  timewinUpdate += kFixedStep;
  if (timewinUpdate < kCheckTime) return;
  timewinUpdate = 0;
  if (!board_.iswinorlose && board_.gamecanstar) WinOrLose();
}

void Referee::WinOrLose() {
  switch (Commondata::current_game_type) {
    case kTimed:
      return winorlose_one();
    case kTopRow:
      return winorlose_two();
    case kRescue:
      return winorlose_three();
    case kTurningMonster:
      return winorlose_four();
    case kBears:
    case kLions:
    case kDragons:
      return winorlose_five();
    case kCeiling:
      return winorlose_six();
    case kTurningEnergy:
      return winorlose_seven();
    default:
      return;
  }
}

// On a turning board one bubble may remain. Where shots are counted, either the count or an empty
// board will do: 9 of 10 with no bubbles left is a win, except in a monster game, where the count
// alone decides.
bool Referee::GoalMet() const {
  const int bubbles = board_._grid.Count();
  if (IsTurningGame()) return bubbles <= 1;
  if (!CountsShots()) return bubbles == 0;
  return Target_current_number >= Target_quantity || (bubbles == 0 && !IsMonsterGame());
}

// The level is not marked as decided while an offer stands, so play can go on after a purchase;
// the pause holds it meanwhile.
void Referee::loseCallback() {
  if (buySteps == 0) {
    board_.iswinorlose = true;
    CancerPlayBuy();
    return;
  }
  const BoardLinks& links = board_.links;
  Object& offer = GameTypeIs(kTimed) ? *links.planbuytime : *links.planbuybubble;
  Write(offer.SetActive(true), names::kOffersLeft, buySteps);
  for (const auto& [type, text] : links.loseText) {
    text->SetActive(type == Commondata::current_game_type);
    if (text->active()) Write(*text, names::kStillMissing, StillMissing());
  }
  // With the count back at 0, winorlose_one no longer finds the time used up and does not raise
  // the offer again at its next check.
  if (GameTypeIs(kTimed)) Target_current_number = 0;
  links.planbg->SetActive(true);
  Commondata::game_is_pause = true;
  board_.reporter->ShootBubbles();
  board_.reporter->ClickExchangeButton();
}

// Clock and goal both start afresh, so the continue lasts 20 seconds however long the level was.
void Referee::resetbuyTimeData() {
  DestroyAdsView();
  Commondata::current_game_time = Target_current_number = 0;
  Commondata::current_target_quliity = Target_quantity = kBoughtSeconds;
  Commondata::time_model_show = true;
}

// The count is assigned, not added to: the checks offer shots only once OutOfShots has found it at
// 0 or below.
void Referee::resetbuyBallData() {
  DestroyAdsView();
  Commondata::current_bull_number = kBoughtShots;
  board_.queue.ShowShotsLeft();
  board_.queue.LoadShooterBubble();
}

// The dimmer has to go before WinIfGoalMet starts the win, hence the separate look at the goal.
void Referee::EndWithoutContinue() {
  if (GoalMet()) board_.links.planbg->SetActive(false);
  if (!WinIfGoalMet()) CancerPlayBuy();
}

void Referee::CancerPlayBuy() {
  showAds();
  PlaySound("faild");
  AudioManager::Instance()->PauseMusic();
  board_.links.sprite_animation->Shoot_faild();
  if (Commondata::isAdsShowed || !board_.ads->IsInterstitialReady()) {
    LoseCall();
    return;
  }
  Commondata::isAdsShowed = true;
  // The interstitial may outlast the attempt. The reference to the attempt is tested on closing,
  // so that no loss panel opens over a later one.
  board_.ads->ShowInterstitialAds([this, attempt = Ref<Component>(board_.attempt())] {
    if (attempt) LoseCall();
  });
}

void Referee::LoseCall() {
  board_.links.planbg->SetActive(true);
  board_.links.planlose->SetActive(true);
}

void Referee::showAds() { board_.ads->ShowBannerAds(); }

void Referee::DestroyAdsView() { board_.ads->HideBannerAds(); }

// Ten checks of 0.1 make one second of this clock. In a 60 second level the countdown sound starts
// at 50. The goal is tested before the time, so a board cleared in the last second wins.
void Referee::winorlose_one() {
  Target_current_time += kCheckTime;
  if (Target_current_time >= 1) {
    Target_current_time = 0;
    setTargetCurNum(1);
    Commondata::current_game_time = Target_current_number;
    if (Target_quantity - Target_current_number <= 10) PlaySound("daojishi");
  }
  if (WinIfGoalMet() || Target_current_number < Target_quantity) return;
  PlaySound("timeover");
  loseCallback();
}

// With two or more targets missing the loss comes at once. With one missing, a monster may still
// be falling, so the wait runs first.
void Referee::winorlose_five() {
  if (WinIfGoalMet()) return;
  if (!board_.HasTargets()) {
    // No shot can be loaded any more, so none is offered.
    if (!GraceIsOver(kCheckTime, kMonsterGrace)) return;
    board_.iswinorlose = true;
    CancerPlayBuy();
  } else if (OutOfShots() && (StillMissing() >= 2 || GraceIsOver(kCheckTime, kMonsterGrace))) {
    // The first half of the condition can skip GraceIsOver, which would have cleared the wait
    // itself.
    type_5_wait_time = 0;
    loseCallback();
  }
}

// Handles the win alone; the loss is found in Scroll::UpdateUnderpressure, when the bubbles reach
// the danger line.
void Referee::winorlose_six() {
  if (!WinIfGoalMet()) return;
  board_.links.pressLine->SetActive(false);
  MoveY(*board_.links.ball_parent, 800, 2).OnComplete([this] { board_.win.hidePressTop(); });
}

void Referee::winorlose_seven() { LoseWhenOutOfShots(kFixedStep, 0.3f); }

bool Referee::WinIfGoalMet() {
  if (!GoalMet()) return false;
  if (GameTypeIs(kTurningMonster)) PlaySound("dropMonster");
  board_.win.winCallback();
  return true;
}

// GraceIsOver stands last because calling it advances the wait; it must count only checks made
// while out of shots.
void Referee::LoseWhenOutOfShots(float step, float grace) {
  if (!WinIfGoalMet() && OutOfShots() && GraceIsOver(step, grace)) loseCallback();
}

// The wait must exceed the grace, not just reach it: with steps of 0.1 and a grace of 0.2, the
// third call returns true.
bool Referee::GraceIsOver(float step, float grace) {
  type_5_wait_time += step;
  if (type_5_wait_time <= grace) return false;
  type_5_wait_time = 0;
  return true;
}

// A shot in the air is still the queue's `_shooter` until it lands, so it holds off the loss, as
// does a streak reward not yet handed out.
bool Referee::OutOfShots() const {
  return Commondata::current_bull_number <= 0 && !board_.queue._shooter && !board_.queue._next &&
         Commondata::Combo_RewardBull == 0;
}

// Timed levels count rows, so a deepest row of 6 gives 7. The turning monster level leaves out the
// one bubble that GoalMet lets stay.
int Referee::StillMissing() const {
  if (GameTypeIs(kTimed)) return board_._grid.MaxRow() + 1;
  if (GameTypeIs(kTurningMonster)) return board_._grid.Count() - 1;
  if (GameTypeIs(kTurningEnergy)) return board_._grid.Count();
  return Target_quantity - Target_current_number;
}

}  // namespace tavrinel
