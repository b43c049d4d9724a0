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
  /// Works out stars and coins, gives the heart back and stores the progress.
  void Manipulationdata();

  BubbleManager& board_;
  Ref<Object> win_xuanwo;
};

}  // namespace tavrinel
