#pragma once

#include <memory>
#include <vector>

#include "board/grid/cell_store.h"
#include "board/grid/squares.h"
#include "board/play/aiming.h"
#include "board/play/effects.h"
#include "board/play/factory.h"
#include "board/play/flight.h"
#include "board/play/links.h"
#include "board/play/ports.h"
#include "board/play/referee.h"
#include "board/play/scroll.h"
#include "board/play/shooter_queue.h"
#include "board/play/sub_boards.h"
#include "board/play/win_sequence.h"

namespace tavrinel {

class ClassicRules;
struct LevelData;

/// The board: the one component of "Controller". It lays out a level and owns a collaborator for
/// each concern of playing it.
class BubbleManager : public Component {
 public:
  BubbleManager();
  ~BubbleManager() override;

  /// The board of the open scene, if it has one.
  static BubbleManager* Find();

  // Plugged in by the scene.
  BoardLinks links;
  std::unique_ptr<PlayInterface> hud;
  std::unique_ptr<BoardAds> ads = std::make_unique<BoardAds>();
  std::unique_ptr<BoardReporter> reporter = std::make_unique<BoardReporter>();

  BubbleGrid& _grid;
  /// The classic board's bounds; the top moves with the scroll.
  LBRect _boundRect;
  /// The cells of the turning game types.
  Squares squares;
  /// The monsters that wait to be dropped.
  std::vector<Ref<Bubble>> ball_monster_list;

  BubbleFactory factory{*this};
  BoardEffects effects{*this};
  Aiming aiming{*this};
  Flight flight{*this};
  ShooterQueue queue{*this};
  Scroll scroll{*this};
  Referee referee{*this};
  WinSequence win{*this};
  SubBoards sub_boards{*this};
  const std::unique_ptr<ClassicRules> rules;

  /// The level is over: won, or finally lost.
  bool iswinorlose = false;
  /// The first shot has been fired, so the rules are checked.
  bool gamecanstar = false;
  /// The first shot has been fired: the pots, the ceiling and the turning sub-boards start.
  bool costCoin = false;
  /// The first shot took a heart, which a win gives back. None is taken when none is left.
  bool heart_taken = false;
  /// The first shooter has been loaded.
  bool IsCanPause = false;
  /// The goal panel, a tutorial or a gift is showing.
  bool isGuide = false;
  /// The tutorial's finger is showing.
  bool isFingerTouch = false;
  /// The goal panel has not been closed yet in this scene.
  bool isFirstTouch = true;

  /// Starts an attempt at `Commondata::level_number`.
  void LoadNextLevel();
  /// Shows the background of the hour and plays the music of the game type.
  void playBgAndMusic();
  /// Has nothing to do: the chick is always about.
  void setChickActive() {}

  /// Nothing covers, pauses or has ended the game.
  bool Running() const;
  /// The pocket may be held: the game runs, or its pause is about to end. A press taken in that
  /// moment waits, as one made during a flight does, and aims once the pause is over.
  bool TakesPresses() const;
  /// A release of the pocket would fire now.
  bool ReadyToFire() const;
  /// There is something left to shoot at, so shots are loaded.
  bool HasTargets() const;

  /// Owner of the timed steps of this attempt; they end when the level is loaded again.
  Component& attempt() const { return *attempt_; }
  /// Parent of all that flies, falls or glitters in this attempt; it goes the same way.
  Object& loose() const { return attempt_->object(); }

  /// Where a cell of the classic board is now, and the parent of its bubbles.
  Vec2 CellPosition(Index cell) const;
  Object& BubbleParent() const;

 private:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void InitAds();
  void InitPanel();
  void initData();
  void initOtherData();
  void ResetSquare();
  void PlaceBoard();
  /// Lays the grid out and tells how many bubbles that took.
  int LayOut(const LevelData& level);
  bool LayCell(Index cell, int token);
  void PrepareGameType();
  Routine ShowLevelTarget();

  Ref<Component> attempt_;
};

}  // namespace tavrinel
