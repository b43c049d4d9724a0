#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

/// Small changes to an object's place in the world.
struct ExtensionMethods {
  static void SetX(Object& trans, float x) { trans.SetPosition({x, trans.position().y}); }
  static void MoveBy(Object& trans, Vec2 dv) { trans.SetPosition(trans.position() + dv); }
  static void MoveBy(Object& trans, float dx, float dy) { MoveBy(trans, {dx, dy}); }
};

}  // namespace tavrinel
