#include "board/pieces/catchers.h"

#include "board/pieces/layers.h"
#include "board/play/bubble_manager.h"
#include "board/state/sort_layers.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"
#include "engine/widgets/label.h"
#include "scenes/play/play_scene.h"

namespace tavrinel {
namespace {

constexpr float kHalfWidth = G::radius * G::cols;
constexpr float kMouthHeight = -515;

struct PotKind {
  int score;
  const char* front;
};

constexpr std::array<PotKind, 5> kPots{{{100, "pots/pot_front_1"},
                                        {200, "pots/pot_front_2"},
                                        {500, "pots/pot_front_3"},
                                        {200, "pots/pot_front_2"},
                                        {100, "pots/pot_front_1"}}};
constexpr float kPotWidth = 2 * kHalfWidth / kPots.size();

/// For a monster that lands on a rim.
constexpr int kPenScore = 50;

/// A wall as high as the longest board, and too thick to be pushed through.
void AddWall(Object& catchers, float side) {
  const Vec2 size{1000, 40000};
  catchers.AddChild("wall", {side * (kHalfWidth + size.x / 2), 0})
      .SetLayer(G::BorderLayer)
      .Add<BoxCollider>(size)
      .SetFriction(0)
      .SetBounciness(0.5f);
}

/// Its collider lies so deep that a bubble sinks behind the front before it is caught.
Collider& AddPot(Object& catchers, BubbleManager& board, float x, const PotKind& kind) {
  Object& pot = catchers.AddChild("pot", {x, kMouthHeight}).SetLayer(kCatcherLayer);
  AddSprite(pot, "back", "pots/pot_back").object().SetSortLayer(kSortPotBack);
  Object& front =
      AddSprite(pot, "front", kind.front, {0, -55}).object().SetSortLayer(kSortPotFront);
  AddLabel(front, "value", std::to_string(kind.score),
           {.size = 32, .color = Color::Hex(0xfffaf0), .outline = 3}, {0, 2});
  pot.Add<Pot>(board, kind.score, front);
  return pot.Add<BoxCollider>(Vec2{kPotWidth - 2, 200}).SetOffset({0, -170});
}

/// A pot's left rim, where it meets its neighbour or the wall: a post with a pointed top.
Collider& AddPen(Object& catchers, BubbleManager& board, float x) {
  Object& pen = catchers.AddChild("pen", {x, kMouthHeight}).SetLayer(kCatcherLayer);
  pen.Add<TrigerPen>(board, kPenScore);
  return pen
      .Add<PolygonCollider>(std::vector<Vec2>{{0, 8}, {-15, -8}, {-15, -90}, {15, -90}, {15, -8}})
      .SetBounciness(0.3f);
}

}  // namespace

void BuildCatchers(Object& root, BubbleManager& board) {
  SetUpPhysicsLayers();
  Object& catchers = root.AddChild("Catchers");
  AddWall(catchers, -1);
  AddWall(catchers, 1);

  std::vector<Ref<Collider>>& pens = board.links.pens;
  float left = -kHalfWidth;
  for (const PotKind& kind : kPots) {
    pens.emplace_back(AddPen(catchers, board, left));
    pens.emplace_back(AddPot(catchers, board, left + kPotWidth / 2, kind));
    left += kPotWidth;
  }
}

}  // namespace tavrinel
