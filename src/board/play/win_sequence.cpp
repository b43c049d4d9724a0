/*
 * Runs everything between the winning shot and the win panel. winCallback marks the attempt as
 * decided, stores the pass at once, and schedules the showNext steps on the attempt: the board
 * drops, spare shots are fired off, fireworks play and the panel opens. The score can still rise
 * meanwhile, so KeepStars may run repeatedly and stores only improvements, until Manipulationdata
 * makes the last count and closes it.
 */
#include "board/play/win_sequence.h"

#include "board/decor/launcher_character.h"
#include "board/pieces/fall_effect.h"
#include "board/play/bubble_manager.h"
#include "board/rules/board_rules.h"
#include "board/state/audio_manager.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "board/state/template_paths.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace tavrinel {

namespace {

/// The spare shots that a level with the ceiling is credited with.
constexpr int kCeilingBonus = 10;

/// These are too large to fall, so they vanish instead, and score nothing.
bool VanishesAtWin(BubbleType type) {
  return IsScheme(type) || IsWindmill(type) || type == kLeftBounce || type == kRightBounce;
}

/// The shots or seconds that were not needed; they are used up by the asking.
int TakeSpareShots() {
  if (GameTypeIs(kCeiling)) return kCeilingBonus;
  if (!GameTypeIs(kTimed)) return std::exchange(Commondata::current_bull_number, 0);
  const int allowed = Commondata::current_target_quliity;
  // Setting the time used to the time allowed makes a second call return 0. With 60 allowed and 42
  // used, the first call gives 18; an overrun is held at 0.
  return std::max(allowed - std::exchange(Commondata::current_game_time, allowed), 0);
}

}  // namespace

int StarsFor(float score, float full_marks) {
  // With full marks of 900, a score of 299 gives 0 stars, 300 gives 1, 600 gives 2 and 900 gives
  // 3.
  if (score < full_marks / 3) return 0;
  if (score < (full_marks + full_marks) / 3) return 1;
  return score < full_marks ? 2 : 3;
}

void WinSequence::winCallback() {
  board_.flight.RemoveTrail();
  board_.iswinorlose = true;
  Commondata::game_win_or_lose = true;
  board_.links.winTotalScore->SetNumber(static_cast<long long>(Commondata::current_Fraction));
  // Stored before any delayed step, so the pass does not depend on the celebration being watched
  // to its end.
  KeepWin();

  // The steps come at 0, 1, 6.5 and 10 seconds in these two game types, and at 0, 4, 10.5 and 14
  // in the others.
  const bool brisk = GameTypeIs(kTimed) || GameTypeIs(kTurningMonster);
  Component& attempt = board_.attempt();
  attempt.Invoke(0, [this] { showNext1(); });
  attempt.Invoke(brisk ? 1 : 4, [this] { showNext2(); });
  attempt.Invoke(brisk ? 6.5f : 10.5f, [this] { showNext4(); });
  attempt.Invoke(brisk ? 10 : 14, [this] { showNext5(); });

  PlaySound("win");
  AudioManager::Instance()->PauseMusic();
  board_.reporter->ShootBubbles();
  board_.reporter->ClickExchangeButton();
}

void WinSequence::hidePressTop() { board_.links.TopParent->SetActive(false); }

void WinSequence::showNext1() {
  // A shot still under way is removed because its landing no longer counts; a loaded shooter that
  // was not fired stays until shooterAllBull clears the queue.
  if (Ref<Bubble>& shot = board_.queue._shooter; shot && board_.flight._fired) {
    std::exchange(shot, nullptr)->RemoveForDespawn(false);
  }
  board_.links.winWhitePrefab->SetActive(true);
  board_.attempt().Invoke(0.3f, [this] { winWhiteset(); });
  Commondata::game_is_pause = true;
  if (Commondata::game_music == 1) AudioManager::Instance()->Play("gamebg_end");
  DropAllBull();
  if (!GameTypeIs(kTopRow)) return;
  // Shown again here so that showNext2 can shrink them one after another.
  for (Object* marker : board_.scroll.top_nume) marker->SetActive(true);
}

void WinSequence::showNext2() {
  board_.links.sprite_animation->Shoot_win();
  board_.hud->WinCall();
  board_.referee.showAds();
  board_.attempt().StartRoutine(GameComplateFireWorkChain());
  // Needs a marker for each column. They start 0.15 seconds apart, so the fifth begins to shrink
  // at 0.6.
  for (int i = 0; GameTypeIs(kTopRow) && i < G::cols; ++i) {
    board_.attempt().StartRoutine(
        TopBallANimtion(board_.scroll.top_nume[i], static_cast<float>(i) * 0.15f));
  }
  shooterAllBull();
}

void WinSequence::showNext4() {
  PlaySound("winflower");
  randomPlayFireWord();
}

void WinSequence::showNext5() {
  // Comes before the panel is shown, since it fills in the reward that the panel displays.
  Manipulationdata();
  board_.links.planwin->SetActive(true);
  Commondata::UI_win_isvisble = true;
  board_.links.planbg->SetActive(true);
}

void WinSequence::winWhiteset() { board_.links.winWhitePrefab->SetActive(false); }

void WinSequence::DropAllBull() {
  board_.sub_boards.DropAll();
  for (const Index cell : board_._grid.Occupied()) {
    Bubble& bubble = *board_._grid.Get(cell);
    // The cell is emptied before the bubble falls or is destroyed, so the grid does not keep a
    // bubble that has left it.
    board_._grid.Remove(cell);
    if (VanishesAtWin(bubble.type)) {
      board_.effects.AddBullBoomEffect(Color1, bubble.position());
      bubble.object().Destroy();
    } else {
      // Bubbles above the screen get no burst, as nobody would see it, but they fall and score
      // like the rest.
      if (bubble.position().y < FallEffect::kAboveScreen) {
        board_.effects.AddBullBoomEffect(bubble.type, bubble.position());
      }
      LetFall(bubble);
      board_.referee.ChangeFraction(G::bull_fraction);
    }
  }
}

void WinSequence::shooterAllBull() {
  board_.queue.Clear();
  const int spare = TakeSpareShots();
  Component& attempt = board_.attempt();
  attempt.StartRoutine(ShooterBegin(0));
  attempt.StartRoutine(ShooterIng(0.8f, spare));
  // The swirl grows for 0.8 seconds, which is when the shooting starts, and closes later the more
  // shots there are: 10 spare shots give 2 + 0.8 + 0.5 = 3.3 seconds.
  attempt.StartRoutine(ShooterEnd(static_cast<float>(spare) * 0.2f + 0.8f + 0.5f));
}

Routine WinSequence::ShooterBegin(float wait) {
  co_await Seconds(wait);
  win_xuanwo = Instantiate(templates::xuanwo, board_.flight.GetShooterPosition(), &board_.loose());
  ScaleTo(win_xuanwo->SetScale(0), 80.29917f, 0.8f).SetEase(Ease::kInOutSine);
}

Routine WinSequence::ShooterIng(float wait, int num) {
  co_await Seconds(wait);
  // Many shots are squeezed into 3 seconds: 10 keep the spacing of 0.07, while 100 go 0.03 apart.
  // The inner max prevents a division by zero when nothing was spare.
  const float spacing = std::min(0.07f, 3 / static_cast<float>(std::max(num, 1)));
  for (int i = num; i >= 0; --i) {
    Bubble& bubble = board_.factory.GetOneBubbleAtPosition(board_.flight.GetShooterPosition(),
                                                           getBullType(rng().Range(1, 7)));
    const float delay = static_cast<float>(i) * spacing;
    bubble.StartRoutine(bubble.ShooterBall(delay));
    // The number is tied to the bubble's delay, not to the loop's order: with 10 spare shots, i =
    // 0 shows 10 at once and i = 10 shows 0 after 0.7 seconds.
    board_.attempt().StartRoutine(ShooterNumberDecreasee(delay, num - i));
  }
}

Routine WinSequence::ShooterEnd(float wait) {
  co_await Seconds(wait);
  ScaleTo(*win_xuanwo, 0, 0.8f).SetEase(Ease::kInOutSine).OnComplete([this] { xuanwoComplete(); });
}

Routine WinSequence::ShooterNumberDecreasee(float wait, int num) {
  co_await Seconds(wait);
  Label& shots = *board_.links.ShootBallNumber;
  shots.object().SetActive(true);  // also in the game types that have no stock
  shots.SetNumber(num);
}

void WinSequence::xuanwoComplete() { Destroy(win_xuanwo); }

Routine WinSequence::GameComplateFireWorkChain() {
  constexpr Vec2 kStride{40, 0};
  const Object* from_left = Find(names::kFireworksFromLeft);
  const Object* from_right = Find(names::kFireworksFromRight);
  // A scene that lacks either anchor goes without this chain.
  if (!from_left || !from_right) co_return;
  Vec2 rightward = from_left->position();
  Vec2 leftward = from_right->position();
  for (int k = 0; k < 8; ++k) {
    // The positions step before each burst, so the rows start 40 from their anchors and end 320
    // away, running through the four effects twice.
    board_.effects.createEffect(G::effect_small_firework1 + k % 4, rightward += kStride);
    board_.effects.createEffect(G::effect_small_firework1 + k % 4, leftward -= kStride);
    co_await Seconds(0.1f);
  }
}

Routine WinSequence::TopBallANimtion(Ref<Object> obj, float wait) {
  co_await Seconds(wait);
  // Stops whatever tween still runs on the marker, so that it cannot compete with the shrinking.
  KillTweens(*obj);
  ScaleTo(*obj, 0, 0.8f).OnComplete([obj] { SetTopHide(*obj); });
}

void WinSequence::randomPlayFireWord() {
  if (const Object* middle = Find(names::kFireworksMiddle)) {
    board_.effects.createEffect(G::effect_4fireworks, middle->position());
  }
}

void WinSequence::KeepWin() {
  GameDataManager& progress = *GameDataManager::Instance();
  const int level = Commondata::level_number;
  // Only an attempt whose first shot took a heart has one to give back.
  if (board_.heart_taken) progress.AddHeartNumber(1);

  // A replay from the win panel comes before the map's marker has booked the first pass.
  progress.SettleOwedPass();
  // stars_before_ stays fixed as the base for the panel's coins, while kept_stars_ rises with each
  // improvement stored.
  stars_before_ = kept_stars_ = progress.getLevelStar(level);
  // With progress at level 6, winning level 7 is a first pass; winning level 6 again is a replay.
  first_pass_ = progress.getLevelNumber() < level;
  if (first_pass_) {
    Commondata::dogcan_move = true;
    progress.setLevelNumber(level);
  }
  celebrating_ = true;
  KeepStars();
}

void WinSequence::KeepStars() {
  if (!celebrating_) return;
  const int stars = StarsFor(Commondata::current_Fraction, Commondata::max_Fraction);
  if (stars <= kept_stars_) return;

  GameDataManager& progress = *GameDataManager::Instance();
  const int level = Commondata::level_number;
  // A first pass is only recorded as owed, and no coins are added here. A replay is paid step by
  // step: going from 1 star to 2 and then 3 pays for 1 to 2 first, then for 2 to 3.
  if (first_pass_) {
    progress.OweFirstPass(level, stars);
  } else {
    progress.AddCoinNumber(progress.getCanAddCoin(stars, kept_stars_));
    progress.setLevelStar(level, stars);
  }
  kept_stars_ = stars;
}

void WinSequence::Manipulationdata() {
  // One last count takes in points scored during the celebration; clearing celebrating_ then makes
  // later calls to KeepStars do nothing.
  KeepStars();
  celebrating_ = false;
  const int stars = StarsFor(Commondata::current_Fraction, Commondata::max_Fraction);
  Commondata::current_game_star = stars;
  // Worked out for display from the stars held before this win. Nothing is paid here.
  const int coins = GameDataManager::Instance()->getCanAddCoin(stars, stars_before_);
  Commondata::current_level_add_coin = coins;
  board_.links.winReward->SetNumber(coins);
  if (!first_pass_ && stars > stars_before_) {
    board_.reporter->PushLevelStarMessage();
    board_.reporter->Leaderboards();
  }
}

}  // namespace tavrinel
