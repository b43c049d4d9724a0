/*
 * Hangs a board on a chain of hinged links and draws one line through them. Awake gathers the
 * links from the child objects, so it has to run before TieTo or DestroySelf can use them. TieTo
 * places and joins the links; DestroySelf undoes the joints at the board and starts the timed fade
 * that ends in the object's destruction.
 */
#include "board/pieces/rope.h"

#include "board/state/object_names.h"
#include "engine/graphics/shapes.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics.h"

namespace tavrinel {
namespace {

constexpr float kShortestRope = 20;
constexpr float kSecondsPerFadeStep = 0.14f;
/// The sideways speed with which the free end of a cut rope whips away.
constexpr float kRecoil = 260;

}  // namespace

// Needs at least one link. With the top at 500, the board at 200 and `height` 100, the rope is 200
// long, so five links sit 50 apart.
void UseLineRenderer::TieTo(RigidBody& board, float height) {
  const Vec2 top = chains.front()->position();
  const float length = std::max(top.y - board.object().position().y - height, kShortestRope);
  const Vec2 span{0, -length / static_cast<float>(chains.size() - 1)};

  Object* upper = &object();
  Vec2 place = top;
  for (Object* link : chains) {
    link->SetPosition(place);
    // The anchor is the new link's place as seen from the one above, so both must have been moved
    // before this.
    upper->Add<HingeJoint>().SetAnchor(place - upper->position()).Connect(*link->Get<RigidBody>());
    upper = link;
    place += span;
  }
  upper->Add<HingeJoint>().Connect(board);

  // Hinges between links so much lighter than the board would stretch; this takes the load.
  object()
      .Add<MaxLengthJoint>(length)
      .SetAnchor(top - object().position())
      .SetConnectedAnchor(upper->position() - board.object().position())
      .Connect(board);
}

void UseLineRenderer::DestroySelf() {
  object().Remove<MaxLengthJoint>();
  if (Object* last = object().Child(names::kRopeEnd)) {
    last->Remove<HingeJoint>();
    last->Get<RigidBody>()->SetVelocity({std::copysign(kRecoil, last->position().x), kRecoil});
  }
  // With five links, the steps come 0.14 seconds apart and the opacity goes 1, 0.8, 0.6, 0.4, 0.2.
  for (std::size_t i = 0; i < chains.size(); ++i) {
    StartRoutine(setColor(i, static_cast<float>(i) * kSecondsPerFadeStep));
  }
}

void UseLineRenderer::Awake() {
  for (const auto& link : object().children()) chains.emplace_back(link.get());
  if (chains.empty()) return;
  if (const auto* picture = chains.front()->Get<Sprite>(); picture && width <= 0) {
    width = picture->size().x;
  }
  lineRend = object().Get<Line>();
  if (!lineRend) lineRend = object().Add<Line>(width, ropeMaterial);
  lineRend->start_width = lineRend->end_width = width;
  lineRend->order = -2;  // behind the board's pictures
  lineRend->tiled = true;
  lineRend->through = chains;
}

void UseLineRenderer::Update() {
  if (object().children().empty()) object().Destroy();
}

Routine UseLineRenderer::setColor(std::size_t i, float time) {
  co_await Seconds(time);
  // This fades the whole line, not one link. The last step has the longest wait, so it can destroy
  // the object.
  lineRend->color.a = 1 - static_cast<float>(i) / static_cast<float>(chains.size());
  if (i + 1 == chains.size()) object().Destroy();
}

}  // namespace tavrinel
