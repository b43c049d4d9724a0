/*
 * Freezes lines of cells into snow when an emitter erupts. Each ColdEruption method names its jets
 * and what they spare; Erupt then lists the emitter and three cells along each jet, turns bubbles
 * there into snow and fills empty cells with new snow. A bomb that has not gone off yet is not
 * frozen but set off through CheckEffectByIndex.
 */
#include <optional>

#include "board/play/bubble_manager.h"
#include "board/rules/board_rules.h"
#include "board/state/object_names.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

/// One direction of an eruption: the way its line runs, and the gust that shows it.
struct Jet {
  // One of the neighbour steps of Index, so that Erupt can walk any direction with the same loop.
  Index (Index::*step)() const;
  std::string_view gust;
  Vec2 travel;
};

constexpr Jet kLeftward{&Index::left, "PlaySpecial/right", {-120, 0}};
constexpr Jet kRightward{&Index::right, "PlaySpecial/left", {120, 0}};
constexpr Jet kUpLeft{&Index::up_left, "PlaySpecial/rightToLeft", {-80, 160}};
constexpr Jet kUpRight{&Index::up_right, "PlaySpecial/leftToRight", {80, 160}};

/// Cells that a jet reaches beyond its emitter.
constexpr int kJetLength = 3;

}  // namespace

struct BoardRules::Eruption {
  std::vector<Jet> jets;
  /// Snow on the line keeps its cracks.
  bool spares_snow = false;
  /// Small animals and pivots stay as they are.
  bool spares_creatures = false;
};

void BoardRules::ColdEruptionLeft(Index emitter) {
  Erupt(emitter, {.jets = {kLeftward}, .spares_snow = true, .spares_creatures = true});
}

void BoardRules::ColdEruptionRight(Index emitter) {
  Erupt(emitter, {.jets = {kRightward}, .spares_snow = true, .spares_creatures = true});
}

void BoardRules::ColdEruptionCenter(Index emitter) {
  Erupt(emitter, {.jets = {kRightward, kLeftward}, .spares_creatures = true});
}

// Neither flag is set for the oblique jets, so old snow is made anew and creatures freeze too.
void BoardRules::ColdEruptionLeftOblique(Index emitter) { Erupt(emitter, {.jets = {kUpLeft}}); }

void BoardRules::ColdEruptionRightOblique(Index emitter) { Erupt(emitter, {.jets = {kUpRight}}); }

void BoardRules::EditBubbleColdType(Bubble& bubble) {
  Object& object = bubble.object();
  const BubbleType was = bubble.type;
  if (was == kMoreShots || was == kFewerShots || was == kVortex || was == kLightning) {
    // A sign or animation left on the bubble would go on showing on the snow.
    if (Object* sign = object.Child(names::kPart)) sign->SetActive(false);
    object.Remove<Animation>();
  }
  if (IsEmitter(was)) bubble.render().order = -1;
  bubble.Become(kSnow);
  bubble.initLevel();
}

void BoardRules::CreateNewColdBubble(Index cell) { CreateBubble(cell, kSnow); }

void BoardRules::CheckEffectByIndex(Index cell) {
  Bubble* bomb = cells_.Get(cell);
  // The mark is tested and set in one step, so a bomb that is reached twice goes off once.
  if (!bomb || !IsBomb(bomb->type) || std::exchange(bomb->isRanged, true)) return;
  board_.effects.AddBullBoomEffect(bomb->type, bomb->position());
  if (bomb->type == kRowBomb) {
    HorizontalBoom(cell);
  } else {
    RangeBoom(cell);
  }
  // The blast may cut bubbles off from the anchor, so the loose ones are dropped here.
  OnUnlink();
}

void BoardRules::Erupt(Index emitter, const Eruption& eruption) {
  board_.queue._shooter = nullptr;
  Cells line{emitter};
  for (const Jet& jet : eruption.jets) {
    Object& gust = Instantiate(jet.gust, CellPosition(emitter), &board_.loose());
    MoveBy(gust, jet.travel, 0.2f);
    gust.DestroyAfter(0.21f);
    Index cell = emitter;
    // Cells beyond the edge are listed too and skipped below: leftward from column 1 this gives
    // columns 0, -1 and -2, of which only the first is used.
    for (int i = 0; i < kJetLength; ++i) line.push_back(cell = (cell.*jet.step)());
  }

  const auto spared = [&](BubbleType type) {
    if (type == kSnow) return eruption.spares_snow;
    return eruption.spares_creatures && (type == kSmallAnimal || type == kPivotMonster ||
                                         (type == kEnergyCore && !traits_.core_freezes));
  };
  std::optional<Index> bomb;
  for (const Index cell : line) {
    if (!IsOnBoard(cell)) continue;
    Bubble* bubble = cells_.Get(cell);
    if (!bubble) {
      CreateNewColdBubble(cell);
    } else if (IsBomb(bubble->type) && !bubble->isRanged) {
      bomb = cell;
    } else if (!spared(bubble->type)) {
      EditBubbleColdType(*bubble);
    }
  }
  // Held back until the line is frozen, since the blast removes bubbles and would change the cells
  // that the loop is still reading.
  if (bomb) CheckEffectByIndex(*bomb);
}

}  // namespace tavrinel
