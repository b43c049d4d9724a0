#pragma once

#include <memory>
#include <vector>

#include "board/play/ports.h"
#include "subboards/sub_board_rules.h"

namespace tavrinel {

/// The hung sub-board. One object of the scene serves every attempt.
class CreateMesh : public HungBoard {
 public:
  /// The left and the right bar, each with a box collider.
  Ref<Object> ColliderOne;
  Ref<Object> ColliderTwo;
  /// The beam that the ropes hold and the anchor bubble hangs from.
  Ref<Sprite> yoke;
  /// One rope for each rope bubble.
  std::vector<Ref<Object>> hinges;
  /// Made when the board is built.
  std::unique_ptr<HungRules> rules;

  void startCreate() override;
  void TieRope(Bubble& one) override;
  std::optional<Index> LandingCell(const Bubble& hit, Vec2 position, Beside beside) const override;
  void StopBubble() override;
  void GetMaxCol() override;
  int GetMax_boxCross() override;
  void dropAllBox() override;
  void resetHinges() override;

 private:
  void ResetSquare() { squares.Clear(); }
  void LoadData();
  /// Lengthens the beam to reach under a rope.
  void StretchYoke(float x);
  void ShowBars(bool shown);

  Ref<BubbleManager> bullmanger;
};

}  // namespace tavrinel
