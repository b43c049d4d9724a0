/*
 * Fits the shared landing rules to the classic board and its game types. RemoveBubbles first
 * counts what the removal means for the level's goal; the base class then hands bubbles to
 * RemoveOne, which takes whole obstacles apart through Dismantle and drops or pops what is left.
 * Lightning comes in through Strike and goes back through RemoveBubbles with its own removal type.
 * Several answers, such as what is a pivot and whether the board turns, depend on the game type
 * and are worked out anew at each call.
 */
#include "board/rules/classic_rules.h"

#include "board/decor/launcher_character.h"
#include "board/pieces/monsters.h"
#include "board/pieces/obstacles.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "engine/core/random.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

// With core_freezes off, the jets along a row leave an energy core as it is.
constexpr BoardRules::Traits kClassic{.ropes_match = true,
                                      .every_adder_acts = false,
                                      .range_shot_pops = false,
                                      .core_freezes = false,
                                      .blocks_end_flight = false};

/// Has the monster of the level, or the first of them, show a feeling.
template <class Feel>
void TellMonster(const Feel& feel) {
  const Object* monster = Find(names::kMonster);
  if (!monster) return;
  // The game type decides which controller is asked, and a missing one is passed over. Callers
  // give a generic lambda, because it is built once for each controller class.
  if (auto* big = monster->Get<BigMonsterAnimMashineController>(); GameTypeIs(kTurningMonster)) {
    if (big) feel(*big);
  } else if (auto* small = monster->Get<MonsterAnimMashineController>(); IsMonsterGame()) {
    if (small) feel(*small);
  }
}

/// The cell has no look of its own, so there is nothing to see fall.
bool IsUnseenFiller(BubbleType type) {
  return type == kWindmillFiller || IsBounceTop(type) ||
         (IsEnergyTrack(type) && !IsEnergyTube(type));
}

/// Takes from a falling piece whatever would go on acting.
void Disarm(Bubble& bubble) {
  Object& object = bubble.object();
  const BubbleType type = bubble.type;
  if (IsScheme(type)) Destroy(object.Child(names::kSchemeThorns));
  if (IsEnergyTube(type)) Destroy(object.Child(names::kEnergyMouth));
  if (IsCageFiller(type)) bubble.render().SetEnabled(true);
  if (auto* bounce = object.GetInChildren<BounceControl>()) bounce->Destroy();
  Object* turning = object.Child(names::kPart);
  Object* still = object.Child(names::kStillPart);
  if (IsWindmillCentre(type) && turning && still) {
    turning->SetActive(false);
    still->SetActive(true);
  }
}

}  // namespace

ClassicRules::ClassicRules(BubbleManager& board) : BoardRules(board, board._grid, kClassic) {}

void ClassicRules::RemoveBubbles(const Cells& bubbles, RemoveType type) {
  // Must run before the base removal, which empties the cells: the pivot monster is recognised by
  // its type while it is still in the grid.
  updataWinNumber(bubbles);
  BoardRules::RemoveBubbles(bubbles, type);
}

// Without boom the colour is the shot's, and a shot of no colour strikes nothing. With boom
// typeTemp is replaced by a random pick from the types that the grid reports.
void ClassicRules::lightningRemove(Index indexTemp, BubbleType typeTemp, bool boom) {
  if (boom) {
    const std::vector<BubbleType> colors = cells_.GetAllUniqueTypes();
    if (!colors.empty()) typeTemp = rng().Pick(colors);
  }
  if (!IsColor(typeTemp)) return;

  Cells struck = board_._grid.GetAllBubbleLightning(typeTemp);
  // The lightning bubble heads the list, so the path starts at it and its place in the removal is
  // 0.
  if (!boom) struck.insert(struck.begin(), indexTemp);
  std::vector<Ref<Object>> LightningPath;
  for (const Index cell : struck) {
    if (const Bubble* bubble = cells_.Get(cell)) LightningPath.emplace_back(bubble->object());
  }
  board_.effects.ShowLightning(LightningPath);
  RemoveBubbles(struck, RemoveType::lightning);
}

Vec2 ClassicRules::CellPosition(Index cell) const { return board_.CellPosition(cell); }

Object& ClassicRules::BubbleParent() const { return board_.BubbleParent(); }

Component& ClassicRules::Timers() const { return board_.attempt(); }

bool ClassicRules::Turns() const { return IsTurningGame(); }

Cells ClassicRules::TopAnchors() const {
  Cells anchors;
  for (Index cell{0, 0}; cell.in_row(); ++cell.col) {
    if (cells_.Get(cell)) anchors.push_back(cell);
  }
  return anchors;
}

bool ClassicRules::IsPivot(BubbleType type) const {
  // An energy core is a pivot only in the turning energy game; elsewhere it counts as a neighbour
  // like any other.
  return (type == kPivotMonster && GameTypeIs(kTurningMonster)) ||
         (type == kEnergyCore && GameTypeIs(kTurningEnergy));
}

bool ClassicRules::RainbowSkips(BubbleType type) const {
  return IsLargeAnimal(type) || IsCageFiller(type) || IsBounceBoard(type);
}

BoardRules::RescueFlight ClassicRules::RescueFlightOf(int cage_cells) const {
  return {board_.effects.GoalPoint(), cage_cells == 1 ? 0.4f : 0.6f};
}

void ClassicRules::RemoveOne(const Removal& removal) {
  Bubble& bubble = removal.bubble;
  if (bubble.type == kSmallAnimal) {
    PlaySound("savedog");
    Rescue(bubble);
    return;
  }

  // Dismantle may destroy this bubble along with the rest of its obstacle, so doomed is asked only
  // afterwards; otherwise the bubble would also be dropped or popped.
  Dismantle(removal);
  const auto place = static_cast<float>(removal.place);
  if (GameTypeIs(kTopRow) && removal.cell.row == 0) {
    Timers().StartRoutine(board_.effects.showAfterRemove(bubble.position(), place * 0.06f));
  }
  if (bubble.doomed()) return;
  if (removal.drops()) {
    Drop(bubble);
    return;
  }

  const bool struck = removal.type == RemoveType::lightning;
  const float delay = place * (struck ? 0.04f : 0.05f);
  // The bubbles of a list pop one after another: the one at place 3 goes after 0.15 seconds, or
  // after 0.82 when struck, which is 0.7 plus 3 times 0.04.
  Pop(removal, struck ? 0.7f + delay : delay);
  if (!IsTurningGame()) board_.effects.SetSplashState(removal.cell, delay);
}

void ClassicRules::ShowRowBlast(Vec2 pos) {
  board_.effects.createEffect(G::effect_Lightning, {0, pos.y});
}

void ClassicRules::OnUnwrapped(Bubble& bubble, BubbleType /*was*/) {
  bubble.object().SetScale(kUnwrappedScale);
}

void ClassicRules::OnStreakBroken() {
  board_.links.sprite_animation->Shoot_Sad();
  TellMonster([](auto& monster) { monster.happy(); });
}

void ClassicRules::OnStreakComplete() {
  TellMonster([](auto& monster) { monster.scared(); });
}

bool ClassicRules::Strike(Index cell, BubbleType shot, bool boom) {
  lightningRemove(cell, shot, boom);
  return true;
}

bool ClassicRules::RainbowMovesCloud(Index cell) {
  Timers().StartRoutine(CheckMoveCloud(cell));
  // True makes GetWithball go on to the next neighbour without removing this cell's group.
  return true;
}

void ClassicRules::updataWinNumber(const Cells& bubbles) {
  Referee& referee = board_.referee;
  if (GameTypeIs(kTopRow)) {
    // Worked out from the row as it stands instead of being added up: with three top cells
    // occupied it is G::cols minus 3.
    referee.Target_current_number = G::cols - static_cast<int>(TopAnchors().size());
    referee.setTargetCurNum(0);
  }
  if (!GameTypeIs(kTurningMonster)) return;
  for (const Index cell : bubbles) {
    if (const Bubble* bubble = cells_.Get(cell); bubble && bubble->type == kPivotMonster) {
      referee.setTargetCurNum(1);
      PlaySound("dropMonster");
    }
  }
}

void ClassicRules::Dismantle(const Removal& removal) {
  Bubble& bubble = removal.bubble;
  const BubbleType type = bubble.type;
  if (IsCloud(type)) ShedCloud(bubble);
  if (IsRope(type) || RopeOf(bubble)) board_.sub_boards.CutRope(bubble);  // it may be frozen
  if (IsLaser(type)) RemoveLaser(bubble, removal.cell, removal.drops());
  if (type == kEnergyCore && GameTypeIs(kTurningEnergy)) RemoveEnergyCore(bubble);
  if (removal.drops()) return;  // the other cells of its piece drop with it

  // These are tried on every cell that does not drop, without a type test first:
  // RemoveMiddleFriend and RemoveBigFriend, for example, return at once on a foreign type.
  RemoveWindMill(removal.cell);
  RemoveMiddleFriend(removal.cell);
  RemoveBigFriend(removal.cell);
  RemoveBounce(removal.cell);
  RemoveEnergyTrack(removal.cell);
}

void ClassicRules::RemoveEnergyCore(Bubble& core) {
  Object& wheel = *board_.links._Meshes;
  // Without its collider and body the wheel is no longer moved by physics.
  if (auto* collider = wheel.Get<CircleCollider>()) collider->SetEnabled(false);
  wheel.Remove<RigidBody>();
  core.object().Destroy();
  board_.links.energyField->SetActive(false);
  board_.referee.setTargetCurNum(1);
}

void ClassicRules::Drop(Bubble& bubble) {
  if (IsUnseenFiller(bubble.type)) {
    bubble.object().Destroy();
  } else if (IsLargeAnimal(bubble.type) && !bubble.isRanged) {
    // Reached only without the isRanged mark, which Rescue sets, so that an animal is not counted
    // twice.
    Rescue(bubble);
  } else {
    Disarm(bubble);
    if (bubble.type != kDragon) LetFall(bubble);
  }
}

}  // namespace tavrinel
