#pragma once

#include <functional>
#include <vector>

#include "board/grid/cell_store.h"
#include "board/grid/squares.h"
#include "engine/scene/component.h"

namespace tavrinel {

// What the board needs from the layers above it. The play scene plugs in the real things.

class BubbleManager;

/// The in-play widgets and the layer of panels.
class PlayInterface {
 public:
  virtual ~PlayInterface() = default;

  /// A new attempt begins: no star is given or in flight, and nothing of the last one is pending.
  virtual void Reset() = 0;
  /// The level is laid out: shows its goal icon and counter.
  virtual void ShowGoal(int goal_count) = 0;
  /// The goal count has changed.
  virtual void ChangeNumLabel(int goal_count) = 0;
  /// The score has changed.
  virtual void ChangeProgressBar() = 0;
  /// Sends off one star, if the score has earned one.
  virtual void GiveStar() = 0;
  /// The count of matches in a row: 1 to 5, or 0 when a streak breaks.
  virtual void ShowStreak(int matches) = 0;
  /// The celebration begins: the buttons of play go.
  virtual void WinCall() = 0;
  /// The pause ends by itself in a moment: a panel has just closed, or the launcher has changed.
  virtual bool ResumesSoon() const = 0;
};

/// The ad service. This class itself stands for having none.
class BoardAds {
 public:
  virtual ~BoardAds() = default;

  virtual bool IsInterstitialReady() { return false; }
  virtual void RequestInterstitial() {}
  /// Shows the interstitial and calls `closed` once, when it is over or has failed.
  virtual void ShowInterstitialAds(const std::function<void()>& closed) { closed(); }
  virtual void ShowBannerAds() {}
  virtual void HideBannerAds() {}
};

/// The play-games reporter. This class itself reports nothing.
class BoardReporter {
 public:
  virtual ~BoardReporter() = default;

  virtual void ShootCleanBall() {}
  virtual void ShootRainbow() {}
  virtual void RewardBubbles() {}
  virtual void ShootBubbles() {}
  virtual void ClickExchangeButton() {}
  virtual void PushLevelStarMessage() {}
  virtual void Leaderboards() {}
};

/// A board inside the classic board.
class SubBoard : public Component {
 public:
  Ref<CellStore> boxGrid;
  Squares squares;
  /// Parent of its bubbles.
  Ref<Object> BallOfContain;
  /// The shot that has just parked on it.
  Ref<Bubble> checkBall;

  /// The free cell where a shot at `position` comes to rest beside the bubble it hit, if any.
  virtual std::optional<Index> LandingCell(const Bubble& hit, Vec2 position,
                                           Beside beside) const = 0;
  /// Runs the board's rules on `checkBall` and has the next shot loaded.
  virtual void StopBubble() = 0;
  /// Lets every bubble fall.
  virtual void dropAllBox() = 0;
};

/// A wheel that turns about a cell of the classic board.
class RotatingBoard : public SubBoard {
 public:
  /// Lays the level's layout; `editMove` is the board's slot.
  virtual void startCreate(int editMove) = 0;
  /// Gives up the slot.
  virtual void dropRotateMove() = 0;
};

/// The board that hangs on ropes from the classic board.
class HungBoard : public SubBoard {
 public:
  /// Where the animals freed from it fly to.
  Ref<Object> SavaAnimationEndPos;

  /// Lays the level's layout.
  virtual void startCreate() = 0;
  /// Hangs the board from a rope bubble.
  virtual void TieRope(Bubble& one) = 0;
  /// Cuts every rope.
  virtual void resetHinges() = 0;
  /// Fits the two bars to the board's width.
  virtual void GetMaxCol() = 0;
  /// How many rows still hang together; 1 before that is known.
  virtual int GetMax_boxCross() = 0;
};

}  // namespace tavrinel
