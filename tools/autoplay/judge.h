#pragma once

#include <array>

#include "autoplay/aftermath.h"

namespace tavrinel::autoplay {

/// Tells how much nearer a shot at one board brings the win, counted in plain bubbles removed.
class Judge {
 public:
  /// Judges the board at `place` in the sight, which must outlive it.
  Judge(const Sight& sight, int place);

  const BoardSight& board() const { return board_; }

  /// The trouble that a filling will give beyond its number of bubbles: the more groups its colours
  /// are split into, the more shots they take.
  float Disorder(const Filling& filling) const;
  /// The worth of going from `before`, whose disorder is given, to `after`.
  float Gain(const Filling& before, float disorder, const Aftermath& after, int streak) const;

 private:
  void AddWorth(const CellSet& cells, float worth);
  /// Makes cells a goal, and the way to them worth something too.
  void AimAt(const CellSet& cells, float worth);
  void WeighGoal(const Sight& sight);
  void WeighMonsters(const Sight& sight);
  void WeighRopes(const Sight& sight);
  bool Wins(const Filling& filling) const;

  const BoardSight& board_;
  /// What it is worth to have each cell empty.
  std::array<float, CellSet::kSpots> worth_{};
  /// The cells that count for the level's goal, and how many of them may stay filled.
  CellSet goals_;
  int goals_to_spare_ = -1;
};

}  // namespace tavrinel::autoplay
