/*
 * Turns a type into a bubble object, either a piece of a board or a shot. Both ways first settle
 * the type through OrPicked and finish in Enrol, which ties the bubble to its board. Making board
 * pieces also raises the obstacle flags that Flight reads when it fires.
 */
#include "board/play/factory.h"

#include "board/play/bubble_manager.h"
#include "board/state/sort_layers.h"
#include "board/state/template_paths.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

namespace tavrinel {

namespace {

/// Gives a bubble made from the plain template the look of its type.
void Dress(Bubble& bubble) {
  // Only the picture changes: bubble.type stays a rope or cloud, while the look is found by taking
  // off its offset. A rope numbered kRopeOffset + 3 shows the picture of type 3.
  BubbleType look = bubble.type;
  if (IsRope(look)) {
    look = TypeOf(look - kRopeOffset);
    AddSprite(bubble.object(), "knot", "pieces/rope_knot", {0, 0}, 1);
  } else if (IsCloud(look)) {
    look = TypeOf(look - EditType);
    bubble.moveColudCh = InstantiateUnder(templates::MoveCloudPrefab, bubble.object());
  }
  Sprite& sprite = bubble.render().SetPicture(getBubbleSprite(look));
  if (IsEmitter(look)) sprite.order = 0;
  // A filler holds its cell in the grid but is not drawn.
  if (IsCageFiller(look)) sprite.SetEnabled(false);
}

}  // namespace

Bubble& BubbleFactory::GetOneBubbleAtPosition(Vec2 position, BubbleType type, Object* parent) {
  type = OrPicked(type);
  if (!parent) parent = &board_.loose();

  const CatalogueEntry& entry = LookUp(type);
  if (entry.path.empty()) {
    // These two become the types numbered by their distance from Color6, before the picture is
    // chosen.
    if (type == Color7 || type == Color8) type = TypeOf(type - Color6);
    Bubble& bubble = Enrol(Instantiate(templates::ball, position, parent).SetRotation(0), type);
    Dress(bubble);
    return bubble;
  }

  // The flags add up over all pieces made and fall back only in Reset, so one such obstacle is
  // enough for the whole level.
  haveBounce |= entry.obstacle == Obstacle::kBounce;
  haveScheme |= entry.obstacle == Obstacle::kScheme;
  haveEnergy |= entry.obstacle == Obstacle::kEnergy;
  if (type == kPivotMonster) position += Vec2{10, 15};
  return Enrol(Instantiate(entry.path, position, parent).SetRotation(entry.turn), type);
}

Bubble& BubbleFactory::GetShooterBubbleAtPosition(Vec2 position, BubbleType type) {
  // Anything numbered below Color1 is raised to it.
  type = std::max(OrPicked(type), Color1);
  Object& object = IsColor(type)
                       ? scene().pool(kPooledTag).Spawn(templates::ball, position, &board_.loose())
                       : Instantiate(templates::ball, position, &board_.loose());
  if (IsColor(type)) object.tag = kPooledTag;
  Bubble& bubble = Enrol(object.SetSortLayer(kSortShot), type);
  bubble.Become(type);
  return bubble;
}

BubbleType BubbleFactory::OrPicked(BubbleType type) {
  if (type == None) type = board_.queue.GetBubbleTypes();
  // Covers the case that the queue has no colour to offer either.
  return type == None ? Color1 : type;
}

Bubble& BubbleFactory::Enrol(Object& object, BubbleType type) {
  // A ball from the pool may still have its Bubble from an earlier use.
  auto& bubble = object.GetOrAdd<Bubble>();
  bubble.type = type;
  bubble.bullemanage = board_;
  bubble.initLevel();
  return bubble;
}

}  // namespace tavrinel
