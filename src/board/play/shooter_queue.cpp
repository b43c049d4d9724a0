/*
 * Keeps one bubble in the launcher and one waiting, and replaces them through the bubble factory
 * when a turn, a swap, a booster or a reward calls for it. LoadShooterBubble is the entry for a
 * turn: it branches on whether the level counts shots, carries a bubble into the launcher, refills
 * the waiting place and then clears the firing flags. A bubble is not retyped in place; the old
 * one is discarded and a new one made, so the launcher is emptied through TakeShooterOff before it
 * is filled. The settling reward and the video's gift fly outside both handles and give way to a
 * real shooter on arrival.
 */
#include "board/play/shooter_queue.h"

#include <algorithm>

#include "board/decor/launcher_character.h"
#include "board/decor/swell_in.h"
#include "board/play/bubble_manager.h"
#include "board/play/launcher.h"
#include "board/state/game_data_manager.h"
#include "board/state/game_type.h"
#include "board/state/sort_layers.h"
#include "board/state/stored_keys.h"
#include "board/state/template_paths.h"
#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/label.h"

namespace tavrinel {

namespace {

/// How a special shot glows, and how its arrival is announced: effect numbers of `G`.
struct SpecialLook {
  int glow;
  int arrival;
};

// The type is turned into an index by its distance from kCleanShot, so the four special shots must
// stay consecutive and in table order, and no other type may be passed.
SpecialLook LookOf(BubbleType special) {
  // Clean, rainbow, range and row shot, in order. The names of the glows do not say whose they are.
  constexpr SpecialLook kLooks[] = {{G::effect_hengpaiboom, G::effect_getcleanboom},
                                    {G::effect_colorboom, G::effect_getcaihongboom},
                                    {G::effect_fanweiboom, G::effect_getfanweiboom},
                                    {G::effect_cleanboom, G::effect_gethengxiangboom}};
  return kLooks[special - kCleanShot];
}

/// The shots left at which a warning sounds.
constexpr int kFewShots = 10;

// Takes the handle by reference so that the caller's own handle is emptied too; an empty one is
// accepted.
void Discard(Ref<Bubble>& bubble) {
  if (bubble) bubble->RemoveForDespawn(false);
  bubble = nullptr;
}

void Bob(Object& shooter) {
  LocalMoveY(shooter, shooter.local_position().y + 20, 0.2f).Snap().SetLoops(kForever, Loop::kYoyo);
}

/// The very first bubble of the game is one that the tutorial can count on.
BubbleType FirstWaitingType() {
  // The preference is written as soon as it is found unset, so even on level 1 a second call gives
  // None, which asks for no particular colour.
  if (Commondata::level_number != 1 || prefs().GetInt(keys::kFirstShooter, 0) != 0) return None;
  prefs().SetInt(keys::kFirstShooter, 1);
  return Color3;
}

BubbleType StartRewardType() { return GameTypeIs(kTimed) ? kRowShot : kRangeShot; }

}  // namespace

void ShooterQueue::Clear() {
  Discard(_next);
  TakeShooterOff();
}

void ShooterQueue::LoadShooterBubble() {
  // Once the attempt is decided nothing is loaded, and the firing flags below stay as they are.
  if (board_.iswinorlose) return;
  if (CountsShots()) {
    LoadShoottype_two();
  } else {
    LoadShoottype_one();
  }
  // The rules wait for the first shot, which a level without shots or bubbles never gets.
  if (!_shooter) board_.gamecanstar = true;
  // These flags are cleared only after loading, and also when no shooter could be loaded.
  Flight& flight = board_.flight;
  flight._firedJudge = flight._fired = flight.ball_is_fire = false;
  board_.aiming.isLineTouch = true;
}

// Looks at two grids in order of preference and turns to the second only if the first yields no
// colour. The classic grid comes first unless the sub-board reaches at least as deep as the rows
// shown: with current_max_rows at 12, a numberTemp of 12 puts the sub-board first and 11 does not.
BubbleType ShooterQueue::GetBubbleTypes() {
  const CellStore* first = &board_._grid;
  const CellStore* second = nullptr;
  const SubBoard* sub_board = IsTurningGame() ? nullptr : board_.sub_boards.Lowest();
  if (sub_board && sub_board->boxGrid) {  // it has no cells yet while the classic grid is laid
    second = sub_board->boxGrid;
    if (board_.sub_boards.numberTemp() >= board_.scroll.current_max_rows) std::swap(first, second);
  }
  const BubbleType pick = Bubble::GetRandomColorFromList(first->GetAllUniqueTypes());
  if (pick != None || !second) return pick;
  return Bubble::GetRandomColorFromList(second->GetAllUniqueTypes());
}

Vec2 ShooterQueue::GetNextPosition() const { return board_.links.bullbegin->position(); }

void ShooterQueue::ShowShotsLeft() {
  board_.links.ShootBallNumber->SetNumber(Commondata::current_bull_number);
}

void ShooterQueue::ExchangeBull() {
  if (board_.flight.ball_is_fire || board_.flight._fired) return;
  // A special shot stays where it is, since swapping it would leave it waiting, where the next
  // load treats the bubble as a plain colour.
  if (!_shooter || !_next || IsSpecialShot(_shooter->type)) return;

  // The type has to be read before the bubble is discarded. With A in the launcher and B waiting,
  // a new A is made at the launcher and sent back, then a new B is made at the waiting place and
  // carried in.
  const BubbleType waiting = _next->type;
  Discard(_next);
  _next = board_.factory.GetShooterBubbleAtPosition(board_.flight.GetShooterPosition(),
                                                    TakeShooterOff());
  board_.links.bullbegin->Get<bullpath>()->move(_next->object(), bullpath::kBack);
  // TakeShooterOff has already emptied the launcher, so the second call inside CarryIntoLauncher
  // finds nothing to discard.
  CarryIntoLauncher(board_.factory.GetShooterBubbleAtPosition(GetNextPosition(), waiting));
  PlaySound("exchange");
  GameDataManager::Instance()->setExchangeNumber();
}

void ShooterQueue::ExchangeShootBull(int tag) {
  if (!_shooter) return;
  // A booster on the launcher is taken off whatever the tag says, and the colour put aside in
  // bubble_tag returns.
  if (IsBooster(_shooter->type)) {
    TakeShooterOff();
    PutOnLauncher(bubble_tag);
  } else {
    ExchangeColorBull(tag);
  }
  Bob(_shooter->object());
}

void ShooterQueue::ExchangeColorBull(int tag) {
  if (!_shooter) return;
  // A booster that takes another's place keeps the colour that one had put aside.
  if (const BubbleType taken = TakeShooterOff(); !IsBooster(taken)) bubble_tag = taken;
  PutOnLauncher(getBullType(tag));
  PlaySound("boom_getballeffect");
  // Every tag other than kCleanShot gets the rainbow glow.
  changeBullEffect(*_shooter, tag == kCleanShot ? kCleanShot : kRainbowShot);
}

void ShooterQueue::ChangeCleanBallNum(int num, int price) {
  GameDataManager::Instance()->setNumCleanBull(num, price);
  ShowBoosterStocks();
}

void ShooterQueue::ChangeClourBallNum(int num, int price) {
  GameDataManager::Instance()->setNumClourBull(num, price);
  ShowBoosterStocks();
}

void ShooterQueue::ShowBoosterStocks() {
  board_.links.p_clean->SetNumber(GameDataManager::Instance()->getNumCleanBull());
  board_.links.p_color->SetNumber(GameDataManager::Instance()->getNumClourBull());
}

// After the wait, a show bubble flies through a peak, a point pushed 130 to the right of halfway,
// and the launcher. With the launcher at (0, -400), halfway is (0, -100) and the curve passes
// (130, -100). The bubble never enters _shooter; RewardBallComplete replaces it.
Routine ShooterQueue::playSpcialBallAnimation(float dt) {
  PlaySound("reward_sound");
  co_await Seconds(dt);
  Bubble& reward = board_.factory.GetShooterBubbleAtPosition({0, 0}, StartRewardType());
  reward.render().order = 2;
  Object& reward_ball = reward.object();
  const Vec2 peak{0, 200};
  const Vec2 launcher = board_.flight.GetShooterPosition();
  const Vec2 swerve = (peak + launcher) * 0.5f + Vec2{130, 0};
  MoveAlong(reward_ball, {peak, swerve, launcher}, 1.9f, PathKind::kCatmullRom, 5)
      .OnComplete([this, &reward_ball] { RewardBallComplete(reward_ball); });
}

// Without a stock the waiting place is refilled on both branches, so a reward shot also costs the
// waiting bubble its place. An empty classic grid loads nothing.
void ShooterQueue::LoadShoottype_one() {
  if (board_._grid.Count() == 0) return;
  if (!_next) ReplaceWaiting(true);
  if (Commondata::Combo_RewardBull == 1) {
    LoadReward(kRowShot);
  } else {
    LoadFromWaiting();
  }
  ReplaceWaiting(true);
  StartGiftIfDue();
}

void ShooterQueue::LoadShoottype_two() {
  if (!board_.HasTargets()) {
    StartGiftIfDue();
    return;
  }
  int& shots_left = Commondata::current_bull_number;
  // A bubble is charged to the stock here only when none is waiting. With a stock of 1 that bubble
  // takes it to 0, goes on to the launcher, and ReplaceWaiting(false) leaves the waiting place
  // empty.
  if (!_next && shots_left > 0) {
    _next = board_.factory.GetShooterBubbleAtPosition(GetNextPosition(), FirstWaitingType());
    --shots_left;
    ShowShotsLeft();
  }
  // Tests for equality, so loads with 9 or fewer left stay silent.
  if (shots_left == kFewShots) PlaySound("reciprocal_tenball");

  // Unlike the game without a stock, a reward here leaves the waiting bubble alone, and a due gift
  // stays due until a later load.
  if (Commondata::Combo_RewardBull == 1) {
    LoadReward(kRangeShot);
  } else if (_next) {
    LoadFromWaiting();
    ReplaceWaiting(shots_left > 0);
    StartGiftIfDue();
  }
}

// Needs a waiting bubble. If its colour is gone from the classic grid, None is asked for instead,
// so the player is not handed a colour that was cleared meanwhile. The old waiting bubble is not
// removed here; both callers follow with ReplaceWaiting.
void ShooterQueue::LoadFromWaiting() {
  const std::vector<BubbleType> colors = board_._grid.GetAllUniqueTypes();
  const bool still_there = std::ranges::find(colors, _next->type) != colors.end();
  CarryIntoLauncher(board_.factory.GetShooterBubbleAtPosition(GetNextPosition(),
                                                              still_there ? _next->type : None));
}

void ShooterQueue::LoadReward(BubbleType type) {
  // Cleared first, so one earned reward loads one special shot.
  Commondata::Combo_RewardBull = 0;
  Bubble& reward = board_.factory.GetShooterBubbleAtPosition(GetNextPosition(), type);
  changeBullEffect(reward, type);
  if (_next) {
    PlaySound(Sprite_Animation::clip_5hit);
    board_.links.sprite_animation->Shoot_fivebattle();
  }
  board_.effects.createEffect(LookOf(type).arrival, board_.links.hugePopEffectpos->position());
  CarryIntoLauncher(reward);
}

void ShooterQueue::CarryIntoLauncher(Bubble& bubble) {
  // Has to come before the assignment, or it would discard the bubble that is being carried in.
  TakeShooterOff();
  _shooter = bubble;
  board_.links.bullbegin->Get<bullpath>()->move(bubble.object(), bullpath::kIntoLauncher);
}

void ShooterQueue::ReplaceWaiting(bool with_another) {
  Discard(_next);
  if (!with_another) return;
  _next = board_.factory.GetShooterBubbleAtPosition(GetNextPosition(), None);
  _next->object().Add<SwellIn>();
}

// Reads the type before discarding and hands it back, which lets callers put the same colour
// elsewhere. An empty launcher gives None.
BubbleType ShooterQueue::TakeShooterOff() {
  const BubbleType type = _shooter ? _shooter->type : None;
  Discard(_shooter);
  Commondata::ShootBallIsMove = false;
  return type;
}

// Overwrites the handle without discarding, so callers empty the launcher with TakeShooterOff
// first.
void ShooterQueue::PutOnLauncher(BubbleType type) {
  _shooter = board_.factory.GetShooterBubbleAtPosition(board_.flight.GetShooterPosition(), type);
}

// The glow is chosen separately from the bubble's type, because the flying gift is a filler that
// has to look like a booster. It hangs under the bubble's object.
void ShooterQueue::changeBullEffect(Bubble& shooterbull, BubbleType glow_of) {
  shooterbull.render().SetPicture("");
  InstantiateUnder(templates::ParticleExamples(LookOf(glow_of).glow), shooterbull.object());
}

void ShooterQueue::StartGiftIfDue() {
  // The exchange clears the flag while reading it, so one video starts one gift. isGuide then
  // stays set until OnAdsRewardComplete.
  if (!std::exchange(AdsReward, false)) return;
  board_.isGuide = true;
  Object& box = Instantiate(templates::AdsRewardBox, {0, 100}, &board_.loose());
  board_.attempt().StartRoutine(RewardAdsGiveBubble(box));
}

// The box is checked after the wait because it may have gone by then. Both moves are set up
// together: the rise takes 0.2 seconds, and the delay of 0.8 makes the gift hover for 0.6 before
// its flight of 0.8, so it lands 1.6 seconds after appearing. The same i picks the glow and the
// booster, which keeps them in agreement.
Routine ShooterQueue::RewardAdsGiveBubble(Ref<Object> obj) {
  co_await Seconds(2);
  if (obj) obj->DestroyAfter(0.5f);
  const int i = rng().Range(0, 2);
  Bubble& bubble = board_.factory.GetShooterBubbleAtPosition({0, 100}, kWindmillFiller);
  changeBullEffect(bubble, i == 1 ? kCleanShot : kRainbowShot);
  Object& gift = bubble.object().SetSortLayer(kSortFlyers);
  MoveBy(gift, {0, 200}, 0.2f).SetEase(Ease::kLinear);
  MoveTo(gift, board_.flight.GetShooterPosition() + Vec2{0, 40}, 0.8f)
      .SetEase(Ease::kLinear)
      .SetDelay(0.8f)
      .OnComplete([this, i, &gift] { OnAdsRewardComplete(i, gift); });
}

// The booster goes on the launcher and the stock also grows by one, with a price of 0. Without a
// shooter the exchange does nothing, yet the stock still grows.
void ShooterQueue::OnAdsRewardComplete(int i, Object& obj) {
  obj.Destroy();
  board_.isGuide = false;
  if (i == 1) {
    ExchangeColorBull(kCleanShot);
    ChangeCleanBallNum(1, 0);
  } else {
    ExchangeColorBull(kRainbowShot);
    ChangeClourBallNum(1, 0);
  }
}

void ShooterQueue::RewardBallComplete(Object& reward_ball) {
  reward_ball.Destroy();
  board_.scroll.ball_is_move = true;
  TakeShooterOff();
  PutOnLauncher(StartRewardType());
  Bob(_shooter->object());
}

void EditPopNumber::Show(BubbleManager& bullmanager, int change) {
  Object& popup = object();
  popup.Get<Label>()->SetText((change > 0 ? "+" : "") + std::to_string(change));

  // The growing and shrinking together last as long as the flight: 0.6 + 0.4 = 1 second for a
  // gain, 0.6 + 0.2 = 0.8 for a loss.
  const float time = change > 0 ? 1 : 0.8f;
  const Object& counter = bullmanager.links.ShootBallNumber->object();
  // The counter may live in another space than the popup, so its position is converted before it
  // becomes the goal.
  const Vec2 goal = Screen::Convert(counter.position(), counter.space(), Space::kWorld);
  MoveAlong(popup, {popup.position() + Vec2{0, 70}, goal}, time, PathKind::kCatmullRom)
      .SetEase(Ease::kInOutSine);
  ScaleTo(popup, 2, 0.6f).SetEase(Ease::kInOutSine);
  ScaleTo(popup, 0.3f, time - 0.6f)
      .SetEase(Ease::kInOutSine)
      .SetDelay(0.6f)
      .OnComplete([&bullmanager, &popup, change] {
        ShooterQueue& queue = bullmanager.queue;
        // A stock equal to the gain means it stood at 0 before: +3 with 3 left. Only then can the
        // launcher or the waiting place have run dry for want of shots, so only then are they
        // filled.
        if (change > 0 && Commondata::current_bull_number == change && !bullmanager.iswinorlose) {
          if (!queue._shooter) {
            queue.LoadShooterBubble();
          } else if (!queue._next) {
            queue._next = bullmanager.factory.GetOneBubbleAtPosition(queue.GetNextPosition(), None);
            queue._next->object().SetSortLayer(kSortShot);
          }
        }
        queue.ShowShotsLeft();
        popup.Destroy();
      });
}

}  // namespace tavrinel
