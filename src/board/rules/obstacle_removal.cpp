/*
 * Removes obstacles that span several cells, starting from whichever cell was hit. Each method
 * works out from the hit piece's type where the other parts lie and checks the type found there,
 * so a part that is already gone is passed over. The offsets and the numeric order of the bubble
 * types together describe the shapes, and must change together.
 */
#include "board/play/bubble_manager.h"
#include "board/rules/classic_rules.h"
#include "board/state/game_type.h"
#include "board/state/object_names.h"
#include "engine/motion/tween.h"

namespace tavrinel {

namespace {

/// Where the emitter of a laser's receiver is.
Index EmitterOf(BubbleType receiver, Index cell) {
  if (receiver == kLevelLaserReceiver) return {cell.row, cell.col - 4};
  // On the staggered grid four rows along a slant shift the column by two: a right receiver at row
  // 2, column 6 has its emitter at row 6, column 4.
  return {cell.row + 4, receiver == kRightLaserReceiver ? cell.col - 2 : cell.col + 2};
}

/// Stretches a beam and lets it go out.
void PutOut(Object& beam) {
  ScaleTo(beam, {1.5f, beam.scale().y}, 0.5f).SetEase(Ease::kInCubic);
  // The same half second as the tween, so the beam goes as its stretch ends.
  beam.DestroyAfter(0.5f);
}

}  // namespace

void ClassicRules::RemoveWindMill(Index cell) {
  const Bubble* hit = cells_.Get(cell);
  // TakeFlower stands first so that it runs for a hit on any part; only the sound depends on the
  // filler.
  if (TakeFlower(cell, kWindmillFiller, IsWindmillCentre) && hit->type == kWindmillFiller) {
    PlaySound("savedog");
  }
}

// Takes only the other half of the pair; the cell that was hit is left to the caller.
void ClassicRules::RemoveBounce(Index cell) {
  const Bubble* hit = cells_.Get(cell);
  switch (hit ? hit->type : None) {
    case kLeftBounce:
      Take(cell.up_left(), kLeftBounceTop);
      break;
    case kLeftBounceTop:
      Take(cell.down_right(), kLeftBounce);
      break;
    case kRightBounce:
      Take(cell.up_right(), kRightBounceTop);
      break;
    case kRightBounceTop:
      Take(cell.down_left(), kRightBounce);
      break;
    default:
      break;
  }
}

void ClassicRules::RemoveEnergyTrack(Index cell) {
  const Bubble* hit = cells_.Get(cell);
  if (!hit || !IsEnergyTrack(hit->type)) return;
  // Relies on the left track's types being numbered before the right track's, each in the order
  // top, middle, bottom.
  const bool left = hit->type <= kLeftTrackBottom;
  const BubbleType top_type = left ? kLeftTrackTop : kRightTrackTop;

  Index top = cell;
  if (hit->type == top_type + 1) top = left ? cell.up_right() : cell.up_left();
  // The bottom lies two rows under the top in the same column: a hit at row 6, column 4 gives a
  // top at row 4, column 4.
  if (hit->type == top_type + 2) top.row -= 2;
  Take(top, top_type);
  Take(left ? top.down_left() : top.down_right(), TypeOf(top_type + 1));
  Take({top.row + 2, top.col}, TypeOf(top_type + 2));
}

void ClassicRules::RemoveLaser(Bubble& bubble, Index cell, bool fall) {
  if (IsLaserEmitter(bubble.type)) {
    if (Object* beam = bubble.object().Child(names::kLaserBeam)) {
      // The beam is a child of the emitter, so it moves to another parent to finish fading after
      // the emitter is destroyed.
      beam->SetParent(IsTurningGame() ? board_.links._Meshes : board_.links.ball_parent);
      PutOut(*beam);
    }
  } else if (const Bubble* emitter = cells_.Get(EmitterOf(bubble.type, cell));
             emitter && emitter->type == bubble.type - 1) {
    if (Object* beam = emitter->object().Child(names::kLaserBeam)) PutOut(*beam);
  }
  if (!fall) bubble.object().Destroy();
}

}  // namespace tavrinel
