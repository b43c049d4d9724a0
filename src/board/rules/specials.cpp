/*
 * Carries out what special pieces do when a shot lands or a match is made beside them. Activate
 * chooses the action by the piece's type. Bombs and blocks hand their cells to RemoveBubbles and
 * then clear the queue's shooter, so later steps of the landing that ask for Shooter find none. A
 * bomb set off by another removal comes in through CheckEffectByMoveBall3 instead, which does not
 * clear the shooter and drops loose bubbles itself.
 */
#include "board/play/bubble_manager.h"
#include "board/rules/board_rules.h"
#include "board/state/commondata.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace tavrinel {

void BoardRules::Activate(Index cell, Index landing, BubbleType shot) {
  const Bubble& piece = *cells_.Get(cell);
  // Type and position are captured by value, so the effect can still be shown after the piece is
  // removed, as ice and snow do.
  const auto show = [this, type = piece.type, place = piece.position()] {
    board_.effects.AddBullBoomEffect(type, place);
  };
  // clang-format off
  switch (piece.type) {
    case kVortex:         show(); RainBow(landing); break;
    case kRangeBomb:      show(); RangeBoom(cell); break;
    case kRowBomb:        show(); HorizontalBoom(cell); break;
    case kIce:            IceBlock(cell, landing); show(); break;
    case kSnow:           SnowBlock(cell, landing); show(); break;
    case kMoreShots:      show(); AddShooterBall(cell, landing); break;
    case kFewerShots:     show(); ReduceShooterBall(cell, landing); break;
    case kEruptsLeft:     ColdEruptionLeft(cell); break;
    case kEruptsRight:    ColdEruptionRight(cell); break;
    case kEruptsBothWays: ColdEruptionCenter(cell); break;
    case kEruptsUpLeft:   ColdEruptionLeftOblique(cell); break;
    case kEruptsUpRight:  ColdEruptionRightOblique(cell); break;
    case kLightning:      Strike(cell, shot, false); break;
    default:              if (IsCloud(piece.type)) Timers().StartRoutine(CheckMoveCloud(cell));
  }
  // clang-format on
}

// Takes the landed shot off the board and ends its flight. With the shooter null, adders beside
// the landing cell create nothing afterwards.
void BoardRules::RainBow(Index landing) {
  if (Bubble* swallowed = cells_.Get(landing)) swallowed->RemoveForDespawn(true);
  board_.flight._fired = board_.flight._firedJudge = false;
  board_.queue._shooter = nullptr;
}

void BoardRules::RangeBoom(Index bomb) { Blast(GetRange(bomb), bomb); }

void BoardRules::HorizontalBoom(Index bomb) { Blast(Gethorizontal(bomb), bomb); }

void BoardRules::RangeBoomNext(Index bomb) {
  RemoveBubbles(GetRange(bomb), RemoveType::OtherRemoval);
}

void BoardRules::HorizontalBoomNext(Index bomb) {
  RemoveBubbles(Gethorizontal(bomb), RemoveType::OtherRemoval);
}

Routine BoardRules::CheckEffectByMoveBall2(Index bomb, float delay) {
  co_await Seconds(delay);
  // The bomb is looked up again by cell after the wait, since the board may have changed
  // meanwhile; an empty cell or another piece does nothing.
  CheckEffectByMoveBall3(bomb);
}

void BoardRules::CheckEffectByMoveBall3(Index bomb) {
  const Bubble* bubble = cells_.Get(bomb);
  if (!bubble || !IsBomb(bubble->type)) return;
  board_.effects.AddBullBoomEffect(bubble->type, bubble->position());
  // The type is still read below, so this needs Destroy to leave the bubble readable for the rest
  // of the call.
  bubble->object().Destroy();
  if (bubble->type == kRangeBomb) {
    RangeBoomNext(bomb);
  } else {
    HorizontalBoomNext(bomb);
  }
  // The blast may have cut bubbles loose, and a delayed bomb has no Land behind it to drop them.
  OnUnlink();
}

void BoardRules::IceBlock(Index ice, Index landing) { RemoveWithShot({ice}, landing); }

void BoardRules::SnowBlock(Index snow, Index landing) {
  Bubble* bubble = cells_.Get(snow);
  // The level is tested before it is lowered. At 2 the snow cracks, drops to 1 and stays, and only
  // the shot goes; at 1 the snow goes with the shot.
  const bool only_cracks = bubble && bubble->current_level-- >= 2;
  if (only_cracks) bubble->render().SetPicture("bubbles/bubble_38_0");
  RemoveWithShot(only_cracks ? Cells{} : Cells{snow}, landing);
}

// Fills the free cells around the adder with bubbles of the shooter's type, so it needs a shooter.
// Returns true if at least one was created; a fully enclosed adder gives false.
bool BoardRules::AddBull(Index adder) {
  if (!Shooter()) return false;
  const int aslant = adder.odd() ? adder.col + 1 : adder.col - 1;
  const Index around[] = {adder.left(),
                          adder.right(),
                          {adder.row + 1, adder.col},
                          {adder.row + 1, aslant},
                          {adder.row - 1, aslant},
                          {adder.row - 1, adder.col}};
  bool added = false;
  for (const Index cell : around) {
    if (!IsOnBoard(cell) || cells_.Get(cell)) continue;
    board_.effects.AddBullBoomEffect(kAddBubbles, CreateBubble(cell, Shooter()->type).position());
    added = true;
  }
  return added;
}

void BoardRules::CheckbundleBull(Index matched) {
  for (const Index cell : GetRange(matched)) {
    Bubble& bubble = *cells_.Get(cell);
    // Kept because Become changes the type, while OnUnwrapped needs the former one.
    const BubbleType was = bubble.type;
    if (IsWrapped(was)) {
      bubble.Become(Unwrapped(was));
      OnUnwrapped(bubble, was);
    } else if (was == kColorChanger) {
      ChangeColors(cell);
    } else {
      continue;
    }
    board_.effects.AddBullBoomEffect(bubble.type, bubble.position());
  }
}

void BoardRules::ChangeColors(Index changer) {
  Bubble* bubble = cells_.Get(changer);
  if (bubble && Shooter()) bubble->Become(Shooter()->type);
}

// The bomb goes last, after its neighbours. RemoveBubbles then sets it off through
// CheckEffectByMoveBall3 if it has not gone off already.
void BoardRules::Blast(Cells area, Index bomb) {
  area.push_back(bomb);
  RemoveBubbles(area, RemoveType::OtherRemoval);
  board_.queue._shooter = nullptr;
}

void BoardRules::RemoveWithShot(Cells cells, Index landing) {
  cells.push_back(landing);
  // The landing cell may already be empty, for instance after a match. Dropping empty cells keeps
  // the batch size, which Pop uses, to real bubbles.
  std::erase_if(cells, [this](Index cell) { return !cells_.Get(cell); });
  RemoveBubbles(cells, RemoveType::OtherRemoval);
  board_.queue._shooter = nullptr;
  if (traits_.blocks_end_flight) board_.flight._fired = board_.flight._firedJudge = false;
}

void BoardRules::ChangeShots(int change, Index counter, Index landing) {
  if (const Bubble* bubble = cells_.Get(counter)) {
    Instantiate(templates::popNumPrefab, bubble->position(), &board_.loose())
        .Get<EditPopNumber>()
        ->Show(board_, change);
    // Never goes below zero: 2 shots left and a change of -3 give 0.
    Commondata::current_bull_number = std::max(Commondata::current_bull_number + change, 0);
  }
  RemoveWithShot({counter}, landing);
}

// Puts the new bubble into the cell without looking at what is there; AddBull checks beforehand
// that the cell is free and on the board.
Bubble& BoardRules::CreateBubble(Index cell, BubbleType type) {
  Bubble& bubble = board_.factory.GetOneBubbleAtPosition(CellPosition(cell), type, &BubbleParent());
  cells_.Set(cell, bubble);
  return bubble;
}

}  // namespace tavrinel
