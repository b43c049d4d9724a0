#pragma once

#include "board/grid/cell_store.h"
#include "engine/scene/object.h"

namespace tavrinel {

/// A wheel that shots knock round, and that loses the bubbles it carries out of the play area.
class Wheel : public Component {
 public:
  /// The last turn in degrees, clockwise.
  float angle = 0;

  /// Stands it upright and at rest.
  void Reset();

 protected:
  /// Aims it at a turn of `share` of the angle between the shot's line and the spoke to the hit.
  void Knock(Vec2 dir, Vec2 ballPos, float share, const LBRect& bounds, CellStore& cells);
  /// Turns a frame's worth toward the target, then pops the bubbles that `IsLost` names.
  void SwingAndPrune();

  virtual bool IsLost(const Bubble& bubble, const LBRect& bounds) const;
  /// Takes a lost bubble, which has left its cell, and drops what hung from it.
  virtual void Prune(Bubble& bubble, Index cell) = 0;

 private:
  /// The target rotation.
  float newRot = 0;
  const LBRect* _boundRect = nullptr;
  Ref<CellStore> _grid;
};

/// The turning of the whole classic board in the two game types that have it.
class RoundedLevel : public Wheel {
 public:
  inline static Ref<RoundedLevel> Instance;

  /// A shot from `_dir`, on the screen, has hit at `_ballPos`, in the world.
  void Rotate(Vec2 _dir, Vec2 _ballPos, const LBRect& temp_boundRect, BubbleGrid& temp_grid) {
    Knock(_dir, _ballPos, 1.0f / 3, temp_boundRect, temp_grid);
  }

 private:
  void Start() override { Instance = this; }
  void Update() override;
  bool IsLost(const Bubble& bubble, const LBRect& bounds) const override;
  void Prune(Bubble& bubble, Index cell) override;
};

}  // namespace tavrinel
