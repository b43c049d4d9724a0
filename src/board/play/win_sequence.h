#pragma once

#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// The stars, 0 to 3, that a score earns.
int StarsFor(float score, float full_marks);

/// From the winning shot to the win panel.
class WinSequence {
 public:
  explicit WinSequence(BubbleManager& board) : board_(board) {}

  void winCallback();
  void hidePressTop();
  /// Forgets the win of the last attempt.
  void Reset() { celebrating_ = false; }
  /// Stores the stars that the score of a won attempt has reached, until the win panel opens, and
  /// pays only for those that were not stored yet. It is called at every change of the score.
  void KeepStars();

 private:
  /// The flash and the drop; the celebration; the big firework; the panel.
  void showNext1();
  void showNext2();
  void showNext4();
  void showNext5();
  void winWhiteset();

  void DropAllBull();
  /// Throws the spare shots into the pots.
  void shooterAllBull();
  Routine ShooterBegin(float wait);
  Routine ShooterIng(float wait, int num);
  Routine ShooterEnd(float wait);
  Routine ShooterNumberDecreasee(float wait, int num);
  void xuanwoComplete();
  Routine GameComplateFireWorkChain();
  static Routine TopBallANimtion(Ref<Object> obj, float wait);
  static void SetTopHide(Object& obj) { obj.SetActive(false); }
  void randomPlayFireWord();
  /// Stores the win as soon as it is decided: the heart back, the level passed and the stars so
  /// far, so that a game that ends during the celebration keeps them.
  void KeepWin();
  /// Works out the stars and coins of the win panel, when the celebration has raised all it can.
  void Manipulationdata();

  BubbleManager& board_;
  Ref<Object> win_xuanwo;

  /// A win is being celebrated: from its decision until its panel opens.
  bool celebrating_ = false;
  /// The level's stars before this win, and those stored for it so far.
  int stars_before_ = 0;
  int kept_stars_ = 0;
  /// The level had not been passed before; the map's marker books its stars and coins.
  bool first_pass_ = false;
};

}  // namespace tavrinel
