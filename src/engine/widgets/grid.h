#pragma once

#include "engine/scene/component.h"

namespace tavrinel {

/// Lays out its object's active children in rows, rightward and downward, the first at the origin.
/// It does so whenever it is enabled and on `Reposition`.
class Grid : public Component {
 public:
  explicit Grid(Vec2 cell, int columns = 1) : cell_(cell), columns_(columns) {}

  void Reposition();

 private:
  void OnEnable() override { Reposition(); }

  Vec2 cell_;
  int columns_;
};

}  // namespace tavrinel
