/*
 * Settles a shot that has come to rest on the board. Land lets a special shot act first; the
 * ordinary match and the fixed pieces beside the landing cell get their turn only if that shot
 * found no cells to clear, and bubbles cut loose drop last in either case. Removals go through
 * RemoveBubbles, which can re-enter itself when it meets a bomb. The steps share the queue's
 * shooter pointer, which some actions set to null midway, and the streak in Commondata, which
 * picks the score from the tables.
 */
#include "board/pieces/fall_effect.h"
#include "board/play/bubble_manager.h"
#include "board/rules/board_rules.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "engine/motion/tween.h"

namespace tavrinel {

namespace {

constexpr std::size_t kSmallestMatch = 3;
/// So many matches in a row earn a reward shot, from this level on.
constexpr int kStreakLength = 5;
constexpr int kFirstRewardLevel = 3;

}  // namespace

BoardRules::BoardRules(BubbleManager& board, CellStore& cells, const Traits& traits)
    : board_(board), cells_(cells), traits_(traits) {}

void BoardRules::Land(Index landing, Vec2 pos) {
  if (!CheckShootBull(landing, pos) && Shooter()) {
    OnChain(landing);
    CheckFixedBull(landing);
    CheckFixedSpecialBull(landing);
  }
  // Stands last because the special shots and the ordinary steps alike can remove bubbles that
  // held others up.
  OnUnlink();
}

bool BoardRules::CheckShootBull(Index landing, Vec2 pos) {
  Bubble* shot = Shooter();
  Cells area;
  switch (shot ? shot->type : None) {
    case kCleanShot:
      area = GetClearobstacles(landing);
      PlaySound("boom_clean");
      break;
    case kRainbowShot:
      GetWithball(landing);
      PlaySound("boom_color");
      return true;
    case kRangeShot:
      area = GetDoubleRange(landing);
      shot->RemoveForDespawn(traits_.range_shot_pops);
      board_.effects.createEffect(G::effect_boom3, pos);
      PlaySound("boom_blast");
      break;
    case kRowShot:
      area = Gethorizontal(landing);
      ShowRowBlast(pos);
      PlaySound("boom_transverse");
      break;
    default:
      return false;
  }
  RemoveBubbles(area, RemoveType::OtherRemoval);
  // An empty area reports false, so Land goes on to treat the special shot like an ordinary one.
  return !area.empty();
}

void BoardRules::OnChain(Index landing) {
  if (!Shooter()) return;
  const Cells group = GetChain(landing);
  if (group.size() < kSmallestMatch) {
    if (Commondata::Combo_number >= kStreakLength - 1) OnStreakBroken();
    board_.referee.BreakStreak();
    BullShake(landing);
    PlaySound("stickClip");
    return;
  }

  // The streak moves before the tables are read: from a streak of 0, a match of three makes three
  // calls with destroy_fraction[1], 100, and one with additional_reward[1], 0.
  CountMatch();
  // The group is already fixed, so a neighbour that is unwrapped or recoloured here does not join
  // this match.
  for (const Index cell : group) CheckbundleBull(cell);
  RemoveBubbles(group, RemoveType::ChainRemoval);
  for (std::size_t i = 0; i < group.size(); ++i) {
    board_.referee.ChangeFraction(G::destroy_fraction[Commondata::Combo_number]);
  }
  board_.referee.ChangeFraction(G::additional_reward[Commondata::Combo_number]);
}

void BoardRules::CheckFixedBull(Index landing) {
  // Read before the loop, because an activated piece may clear the shooter while later ones still
  // need the shot's type.
  const BubbleType shot = Shooter() ? Shooter()->type : None;
  for (const Index cell : GetRange(landing)) {
    // GetRange lists occupied cells only, so a null here means that an earlier Activate emptied
    // the cell.
    if (!cells_.Get(cell)) break;
    Activate(cell, landing, shot);
  }
}

bool BoardRules::CheckFixedSpecialBull(Index landing) {
  bool added = false;
  for (const Index cell : GetRange(landing)) {
    const Bubble& bubble = *cells_.Get(cell);
    if (bubble.type != kAddBubbles) continue;
    board_.effects.AddBullBoomEffect(kAddBubbles, bubble.position());
    added |= AddBull(cell);
    if (!traits_.every_adder_acts) break;
  }
  return added;
}

void BoardRules::OnUnlink() {
  const Cells loose = Unanchored();
  RemoveBubbles(loose, RemoveType::UnlinkRemoval);
  for (std::size_t i = 0; i < loose.size(); ++i) {  // one by one: a call gives one star at most
    board_.referee.ChangeFraction(G::drops_fraction[Commondata::Combo_number]);
  }
}

void BoardRules::RemoveBubbles(const Cells& bubbles, RemoveType type) {
  const int count = static_cast<int>(bubbles.size());
  for (int place = 0; place < count; ++place) {
    const Index cell = bubbles[place];
    Bubble* bubble = cells_.Get(cell);
    // A bomb earlier in the batch may have emptied this cell through its own blast or the drop
    // that follows it.
    if (!bubble) continue;
    const Removal removal{*bubble, cell, type, place, count};
    BeforeRemoving(removal);
    if (bubble->doomed()) continue;
    // A bomb met for the first time sets off its own blast, which calls this method again. The
    // flag keeps two adjacent bombs from setting each other off without end.
    if (IsBomb(bubble->type) && !std::exchange(bubble->isRanged, true)) {
      CheckEffectByMoveBall3(cell);
    } else {
      RemoveOne(removal);
      cells_.Remove(cell);
    }
  }
}

// The size of the whole batch picks the name: 4 bubbles give boom0, 5 or 6 boom1, 7 or 8 boom2,
// and 9 or more boom3.
void BoardRules::Pop(const Removal& removal, float delay) {
  const int count = removal.count;
  removal.bubble.BeginRemove(delay, count < 5   ? "boom0"
                                    : count < 7 ? "boom1"
                                    : count < 9 ? "boom2"
                                                : "boom3");
}

// Destroys one cell of a larger obstacle if it holds the expected type. The isRanged flag lets a
// piece be taken once only, so a second call returns false.
bool BoardRules::Take(Index cell, BubbleType expected) {
  Bubble* bubble = cells_.Get(cell);
  if (!bubble || bubble->type != expected || bubble->isRanged) return false;
  bubble->isRanged = true;
  bubble->object().Destroy();
  return true;
}

Bubble* BoardRules::Shooter() const { return board_.queue._shooter; }

void BoardRules::BullShake(Index landing) {
  if (Turns()) {
    cells_.BullShakeRotate(landing);
  } else {
    cells_.BullShake(landing);
  }
}

void BoardRules::CountMatch() {
  int& streak = Commondata::Combo_number;
  board_.hud->ShowStreak(++streak);
  if (streak == 3) PlaySound("cool");
  if (streak == 4) PlaySound("good");
  if (streak < kStreakLength) return;

  if (Commondata::level_number >= kFirstRewardLevel) {
    Commondata::Combo_RewardBull = 1;
    GameDataManager::Instance()->setBatterNumber();
    board_.reporter->RewardBubbles();
  }
  // Reset before the hook runs, so OnStreakComplete sees 0 and the next match counts as 1.
  streak = 0;
  OnStreakComplete();
}

void LetFall(Bubble& bubble) {
  Object& object = bubble.object();
  if (object.doomed()) return;
  // From here on, neither a shake nor the board's scrolling and turning moves it.
  KillTweens(object);
  object.SetParent(&bubble.bullemanage->loose());
  object.GetOrAdd<FallEffect>();
}

}  // namespace tavrinel
