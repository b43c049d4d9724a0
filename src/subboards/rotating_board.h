#pragma once

#include <memory>

#include "board/pieces/turning_board.h"
#include "board/play/ports.h"
#include "subboards/sub_board_rules.h"

namespace tavrinel {

/// A rotating sub-board.
class MoveRotateControl : public RotatingBoard {
 public:
  /// Made when the board is built.
  std::unique_ptr<RotatingRules> rules;

  void startCreate(int editMove) override;
  std::optional<Index> LandingCell(const Bubble& hit, Vec2 position, Beside beside) const override;
  void StopBubble() override;
  void dropAllBox() override;
  void dropRotateMove() override;

  /// Whether a bubble at `position` would touch one of the classic board.
  bool IsCollidingOthers(Vec2 position, float epsilon) const;

 private:
  void LoadData();

  Ref<BubbleManager> bullmanger;
  /// Its slot among the level's wheels.
  int EditMove = -1;
};

/// The turning of a rotating sub-board.
class RoundedMoveLevel : public Wheel {
 public:
  /// A shot from `dir`, on the screen, has landed at `ballPos`, in the world.
  void RotateMove(Vec2 dir, Vec2 ballPos, const LBRect& temp_boundRect, CellStore& temp_grid) {
    Knock(dir, ballPos, 0.5f, temp_boundRect, temp_grid);
  }

 private:
  void Start() override;
  void Update() override;
  bool IsLost(const Bubble& bubble, const LBRect& bounds) const override;
  void Prune(Bubble& bubble, Index cell) override;

  Ref<BubbleManager> bubble_manager;
  Ref<MoveRotateControl> moveControl;
};

}  // namespace tavrinel
