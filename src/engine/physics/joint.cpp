/*
 * Holds the settings of a joint and has the world unhook it when one changes, so that it can be
 * hooked up anew.
 */
#include "engine/physics/joint.h"

#include "engine/physics/world.h"

namespace tavrinel {

Joint& Joint::Connect(RigidBody& body) {
  connected_ = body;
  // Tells a joint whose body is gone from one that was never connected.
  pinned_ = false;
  return Changed();
}

Joint& Joint::SetAnchor(Vec2 local_point) {
  anchor_ = local_point;
  return Changed();
}

Joint& Joint::SetConnectedAnchor(Vec2 point) {
  connected_anchor_ = point;
  return Changed();
}

void Joint::OnEnable() { physics().world().Enter(*this); }

void Joint::OnDisable() { physics().world().Leave(*this); }

Joint& Joint::Changed() {
  physics().world().Unhook(*this);
  return *this;
}

}  // namespace tavrinel
