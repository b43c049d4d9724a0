/*
 * Moves the classic board up and down to suit its deepest row, and sinks it under a ceiling. The
 * top of `_boundRect` and the position of `ball_parent` describe the same place, so the methods
 * here change them together. Begin puts the board low and starts resetLayer, which slides it in;
 * later landings reach resetLayer through GetMoveDistance when the row count has changed. With a
 * ceiling, LowerCeiling drives the movement and UpdateUnderpressure tests for the loss. Turning
 * games do not scroll.
 */
#include "board/play/scroll.h"

#include "board/play/bubble_manager.h"
#include "board/rules/classic_rules.h"
#include "board/state/game_type.h"
#include "board/state/template_paths.h"
#include "engine/core/clock.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

constexpr float kSecondsPerRow = 0.2f;
/// How far the ceiling sinks every second fixed step.
constexpr float kCeilingStep = 0.2f;
/// The warning begins this far above the danger line.
constexpr float kWarningDistance = 80;

float Rows(int count) { return kRowHeight * static_cast<float>(count); }

}  // namespace

// Creates only the markers that are lacking, so a new level reuses the old ones; what an earlier
// animation did to them is undone here.
void Scroll::initTopNum() {
  while (top_nume.size() < G::cols) {
    top_nume.emplace_back(
        InstantiateUnder(templates::SavaAnimation_dogbone, *board_.links.ball_parent));
  }
  for (Object* marker : top_nume) KillTweens(marker->SetScale(1).SetActive(false));
}

void Scroll::Begin() {
  is_first_loader = true;
  last_row_count = current_max_rows = std::max(G::rowsInData, board_.sub_boards.numberTemp());
  pressTimeSet = pressTime = pressAudio = 0;
  pressColor = false;
  // No slide follows in a turning game, so nothing later would set this to true.
  ball_is_move = IsTurningGame();
  if (IsTurningGame()) return;
  SetTop(2 * G::radius - 2 * Rows(show_rows + 2));
  PlaceTopMarkers();
  board_.attempt().StartRoutine(resetLayer(2));
}

void Scroll::GetMoveDistance() {
  if (IsTurningGame()) return;
  GetMax_Cross();
  current_max_rows = std::max(current_max_rows, board_.sub_boards.numberTemp());
  // Under a ceiling the new count is just recorded. UpdateUnderpressure compares it with
  // `last_row_count` when the ceiling next sinks.
  if (GameTypeIs(kCeiling)) return;
  ScrollIfChanged();
  resetTop();
}

void Scroll::resetLayerBuyAdd() {
  if (IsTurningGame()) return;
  const SubBoards& hung = board_.sub_boards;
  // The hung board's rows count from the top of the classic one: hung at row 5 with 3 rows and an
  // `AddLine` of 1, it reaches 9.
  const int numberTemp =
      hung.Hanging() ? hung.rowOfMoveR + hung.createMesh->GetMax_boxCross() + hung.AddLine : 0;
  GetMax_Cross();
  current_max_rows = std::max(current_max_rows, numberTemp);
  ScrollIfChanged();
}

void Scroll::LowerCeiling() {
  pressTimeSet += kFixedStep;
  if (pressTimeSet < 2 * kFixedStep) return;
  pressTimeSet = 0;
  board_._boundRect.set_top(board_._boundRect.top() - kCeilingStep);
  Object& parent = *board_.links.ball_parent;
  parent.SetPosition(parent.position() - Vec2{0, kCeilingStep});
  UpdateUnderpressure();
}

// A count of 0 after a landing on a sub-board leaves `G::rowsInData` alone and falls back to it:
// with 9 stored, the result is 9. After other landings 0 is stored too, and the board counts as
// empty.
void Scroll::GetMax_Cross() {
  current_max_rows = board_.rules->DeepestVisitedRow();
  if (current_max_rows != 0 || !board_.flight.AddCollider) G::rowsInData = current_max_rows;
  if (Commondata::moveModeAlive && AddTypeIs(kRotatingSubBoards)) {
    current_max_rows = std::max(current_max_rows, board_.sub_boards.numberTemp());
  }
  if (current_max_rows == 0) current_max_rows = G::rowsInData;
}

// A slide still running would pull the parent away from the new place, so its tweens are killed.
void Scroll::SetTop(float top) {
  board_._boundRect.set_top(top);
  Object& parent = *board_.links.ball_parent;
  KillTweens(parent.SetPosition({parent.position().x, top}));
}

// The bounds jump to the goal at once while the parent takes `duration` to follow, so cells worked
// out during the slide are already those of its end.
void Scroll::SlideTo(float top, float duration, Ease ease) {
  LBRect& bounds = board_._boundRect;
  bounds.set_top(top);
  Object& parent = *board_.links.ball_parent;
  Tween& slide = MoveY(parent, top, duration).SetEase(ease);
  if (!GameTypeIs(kCeiling)) return;
  // The ceiling sinks on while the board slides, so the slide ends where it has got to.
  slide.OnComplete([&parent, &bounds] { parent.SetPosition({parent.position().x, bounds.top()}); });
}

void Scroll::ScrollIfChanged() {
  if (last_row_count != current_max_rows) board_.attempt().StartRoutine(resetLayer(0.2f));
}

Routine Scroll::resetLayer(float wait_time) {
  ball_is_move = false;
  co_await Seconds(wait_time);
  const int rows_moved = std::abs(last_row_count - current_max_rows);
  const float duration = is_first_loader ? 2.5f : static_cast<float>(rows_moved) * kSecondsPerRow;
  float top = Rows(std::max(current_max_rows, show_rows)) + 1.5f * G::radius;
  // Under a ceiling, a landing on the hung board may bring the board down but never lifts it back
  // above where the ceiling has brought it: else the ceiling would never reach the line.
  if (GameTypeIs(kCeiling) && !is_first_loader) top = std::min(top, board_._boundRect.top());
  SlideTo(top, duration, Ease::kOutQuad);
  last_row_count = current_max_rows;
  co_await checkMove(duration + 0.1f);
}

Routine Scroll::checkMove(float dt) {
  co_await Seconds(dt);
  if (IsMonsterGame()) board_.links.monster_54->SetActive(true);
  setColliderCloseTrigger();
  // Monsters get their gravity once the board has first arrived, so they do not fall while it
  // slides in. Entries of the list can be null.
  if (std::exchange(is_first_loader, false)) {
    for (Bubble* monster : board_.ball_monster_list) {
      if (!monster) continue;
      monster->object().GetOrAdd<RigidBody>().SetKinematic(false).SetMass(1).SetGravityScale(60);
    }
  }
  // A waiting special ball plays its animation instead, and `ball_is_move` is not set here.
  if (std::exchange(board_.queue.reward_is_special_ball, false)) {
    co_await board_.queue.playSpcialBallAnimation(1.9f);
  } else {
    ball_is_move = true;
  }
}

// Needs initTopNum to have filled `top_nume`, as does resetTop. The places are local to the
// parent, so the markers scroll along.
void Scroll::PlaceTopMarkers() {
  for (int col = 0; col < G::cols; ++col) {
    const Vec2 cell = Misc::IndexToPosition(board_._boundRect, {0, col});
    top_nume[col]->SetLocalPosition({cell.x, -G::radius});
  }
}

void Scroll::resetTop() {
  if (!GameTypeIs(kTopRow)) return;
  for (int col = 0; col < G::cols; ++col) top_nume[col]->SetActive(!board_._grid.Get(0, col));
}

void Scroll::UpdateUnderpressure() {
  if (board_.iswinorlose) return;
  const BoardLinks& links = board_.links;
  LBRect& bounds = board_._boundRect;

  // Clearing rows brings the board down, so that it leaves no gap.
  if (std::exchange(last_row_count, current_max_rows) > current_max_rows) {
    // With `show_rows` at 9, dropping to 10 rows makes room for 12, and dropping to 7 makes room
    // for 9. The minimum below keeps the board from rising.
    const int rows = current_max_rows < show_rows ? show_rows : current_max_rows + 2;
    SlideTo(std::min(bounds.top(), 2 * G::radius + Rows(rows)), 0.2f, Ease::kLinear);
  }

  // With the danger line at 100, a lower edge of 99 loses, 150 warns and 180 is calm. This loss is
  // final and offers no continue.
  const float lower_edge = bounds.top() - Rows(current_max_rows) - 2 * G::radius;
  const float danger = links.underPressTrans->position().y;
  if (lower_edge < danger) {
    board_.iswinorlose = true;
    links.pressLine->SetActive(false);
    links.TopParent->SetActive(false);
    board_.referee.CancerPlayBuy();
  } else if (lower_edge < danger + kWarningDistance) {
    BlinkWarning();
  } else {
    links.blueLine->SetActive(true);
    links.redLine->SetActive(false);
  }
}

// The sound is tested only when the colour changes, roughly each 0.3 on these timers, so 0.8 is
// first passed at the third change and the alert sounds on every third one.
void Scroll::BlinkWarning() {
  pressTime += kFixedStep;
  pressAudio += kFixedStep;
  if (pressTime <= 0.3f) return;
  if (pressAudio > 0.8f) {
    pressAudio = 0;
    PlaySound("pressAlert");
  }
  pressTime = 0;
  pressColor = !pressColor;
  board_.links.blueLine->SetActive(!pressColor);
  board_.links.redLine->SetActive(pressColor);
}

void Scroll::SetPensTrigger(bool trigger) {
  for (Collider* pen : board_.links.pens) pen->SetTrigger(trigger);
}

}  // namespace tavrinel
