#pragma once

#include "board/rules/board_rules.h"

namespace tavrinel {

/// The rules of the classic board, which alone has goals, lightning, ropes and whole obstacles.
class ClassicRules : public BoardRules {
 public:
  explicit ClassicRules(BubbleManager& board);

  void RemoveBubbles(const Cells& bubbles, RemoveType type) override;

  /// Strikes every low bubble of a colour; with `boom`, of a colour picked at random.
  void lightningRemove(Index indexTemp, BubbleType typeTemp, bool boom);

  // Obstacles of several cells go whole, from any of their cells (obstacle_removal.cpp).
  void RemoveWindMill(Index cell);
  void RemoveBounce(Index cell);
  void RemoveEnergyTrack(Index cell);
  /// Puts out the beam of a laser end, and destroys the end unless it is to fall.
  void RemoveLaser(Bubble& bubble, Index cell, bool fall);

 private:
  Vec2 CellPosition(Index cell) const override;
  Object& BubbleParent() const override;
  Component& Timers() const override;
  bool Turns() const override;
  Cells TopAnchors() const override;
  bool IsPivot(BubbleType type) const override;
  bool SurvivesSweeps(BubbleType type) const override { return IsBoardPivot(type); }
  bool RainbowSkips(BubbleType type) const override;
  RescueFlight RescueFlightOf(int cage_cells) const override;
  void RemoveOne(const Removal& removal) override;
  void ShowRowBlast(Vec2 pos) override;
  void OnUnwrapped(Bubble& bubble, BubbleType was) override;
  void OnStreakBroken() override;
  void OnStreakComplete() override;
  bool Strike(Index cell, BubbleType shot, bool boom) override;
  bool RainbowMovesCloud(Index cell) override;

  /// Counts the top row's gaps, or the pivot monster among the removed.
  void updataWinNumber(const Cells& bubbles);
  void Dismantle(const Removal& removal);
  void RemoveEnergyCore(Bubble& core);
  void Drop(Bubble& bubble);
};

}  // namespace tavrinel
