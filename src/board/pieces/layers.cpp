/*
 * Hands the physics the pairs of layers that touch. Pieces on `G::FallLayer` and monsters on
 * `G::MonsterLayer` both meet borders and catchers, but of these two only the former meet lasers.
 */
#include "board/pieces/layers.h"

#include "board/state/g.h"
#include "engine/physics/physics.h"

namespace tavrinel {

void SetUpPhysicsLayers() {
  physics().SetTouchingLayers({
      {G::ShooterLayer, kReflectorLayer},
      {G::ShooterLayer, kLaserLayer},
      {G::SchemeParkLayer, G::SchemeLayer},
      {G::FallLayer, G::BorderLayer},
      {G::FallLayer, kCatcherLayer},
      {G::FallLayer, kLaserLayer},
      {G::MonsterLayer, G::DefaultLayer},
      {G::MonsterLayer, G::SchemeParkLayer},
      {G::MonsterLayer, G::BorderLayer},
      {G::MonsterLayer, kCatcherLayer},
      {G::MoveLayer, G::BorderLayer},  // the hung board's bars
  });
}

}  // namespace tavrinel
