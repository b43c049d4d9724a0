#pragma once

#include "board/play/ports.h"
#include "board/rules/board_rules.h"

namespace tavrinel {

/// The cell that the hung board hangs by.
inline constexpr Index kAnchorCell{0, 5};

/// Where both kinds of sub-board differ from the classic board: no lightning, ropes or goals, and
/// obstacles go cell by cell.
class SubBoardRules : public BoardRules {
 public:
  SubBoardRules(BubbleManager& board, SubBoard& owner);

  /// Lets every bubble fall, unscored.
  void DropAll();

 protected:
  void RemoveOne(const Removal& removal) override;
  RescueFlight RescueFlightOf(int cage_cells) const override;

  /// A caged animal leaves the board, whether it is removed or the whole board falls.
  virtual void FreeAnimal(Bubble& animal) = 0;
  virtual bool FreesAnimalsInFall() const = 0;
  /// A cell of a large cage has been hit.
  virtual void BreakCage(Index /*cell*/) {}

  SubBoard& owner_;

 private:
  Vec2 CellPosition(Index cell) const override { return owner_.squares.GetSquare(cell).position(); }
  Object& BubbleParent() const override { return *owner_.BallOfContain; }
  Component& Timers() const override { return owner_; }
  Cells TopAnchors() const override { return {kAnchorCell}; }
  bool IsPivot(BubbleType type) const override { return type == kSubBoardPivot; }
  bool SurvivesSweeps(BubbleType type) const override { return IsPivot(type); }
  bool RainbowSkips(BubbleType type) const override {
    return IsLargeAnimal(type) || type == kBigAnimalFiller;
  }
  std::vector<Bubble*> CloudTargets() const override;
  bool StrandedCloudStays() const override { return true; }
};

/// A wheel hangs from its pivot, falls with it, and flies no animal to the goal.
class RotatingRules : public SubBoardRules {
 public:
  RotatingRules(BubbleManager& board, RotatingBoard& wheel)
      : SubBoardRules(board, wheel), wheel_(wheel) {}

 private:
  bool Turns() const override { return true; }
  void BeforeRemoving(const Removal& removal) override;
  void FreeAnimal(Bubble& animal) override;
  bool FreesAnimalsInFall() const override { return false; }
  void ShowRowBlast(Vec2 pos) override;
  void OnUnwrapped(Bubble& bubble, BubbleType was) override;

  RotatingBoard& wheel_;
};

/// The hung board hangs from its anchor cell, falls with it, and frees its animals.
class HungRules : public SubBoardRules {
 public:
  HungRules(BubbleManager& board, HungBoard& hung) : SubBoardRules(board, hung), hung_(hung) {}

 private:
  bool Turns() const override { return false; }
  void BeforeRemoving(const Removal& removal) override;
  void FreeAnimal(Bubble& animal) override { Rescue(animal); }
  bool FreesAnimalsInFall() const override { return true; }
  RescueFlight RescueFlightOf(int cage_cells) const override;
  void BreakCage(Index cell) override;

  HungBoard& hung_;
};

}  // namespace tavrinel
