#pragma once

#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/object.h"

namespace tavrinel {

class BubbleManager;

/// Keeps the deepest row of the board at one height, or lowers the ceiling.
class Scroll {
 public:
  /// The fewest rows kept in view.
  static constexpr int show_rows = 8;

  explicit Scroll(BubbleManager& board) : board_(board) {}

  /// The deepest row to show, and what it was at the last scroll.
  int current_max_rows = 0;
  int last_row_count = 0;
  /// The board has not settled since the level was loaded.
  bool is_first_loader = false;
  /// The board is at rest, so the player may aim.
  bool ball_is_move = false;
  /// The markers of the top row.
  std::vector<Ref<Object>> top_nume;

  /// Makes the markers, or hides them again.
  void initTopNum();
  /// Puts the board below the screen and has it rise.
  void Begin();

  /// Follows a landing on the classic board or a wheel, and on the hung board.
  void GetMoveDistance();
  void resetLayerBuyAdd();

  /// One fixed step of the descending ceiling.
  void LowerCeiling();

  /// Lets things pass through the pots and pens, and makes them solid again.
  void setColliderTrigger() { SetPensTrigger(true); }
  void setColliderCloseTrigger() { SetPensTrigger(false); }

 private:
  void GetMax_Cross();
  void SetTop(float top);
  /// Moves the board's top there, at once for the rules and in so long for the eye.
  void SlideTo(float top, float duration, Ease ease);
  void ScrollIfChanged();
  Routine resetLayer(float wait_time);
  Routine checkMove(float dt);
  void PlaceTopMarkers();
  void resetTop();
  void UpdateUnderpressure();
  void BlinkWarning();
  void SetPensTrigger(bool trigger);

  BubbleManager& board_;
  float pressTimeSet = 0;
  float pressTime = 0;
  float pressAudio = 0;
  /// The red line is showing.
  bool pressColor = false;
};

}  // namespace tavrinel
