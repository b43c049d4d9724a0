#pragma once

#include <cstdint>
#include <vector>

#include "board/grid/cell_store.h"

namespace tavrinel {

/// Why bubbles are removed.
enum class RemoveType { ChainRemoval, UnlinkRemoval, lightning, OtherRemoval };

/// What happens when a shot lands: the one rule set of the classic, the rotating and the hung
/// board. Each of the three states where it differs, in its `Traits` and its overrides.
class BoardRules {
 public:
  /// The differences that are a yes or a no.
  struct Traits {
    /// A rope bubble matches its colour.
    bool ropes_match;
    /// Every add-bubble piece beside the shot acts, not only the first.
    bool every_adder_acts;
    /// The range shot itself pops, instead of just going.
    bool range_shot_pops;
    /// Eruptions along a row freeze an energy core.
    bool core_freezes;
    /// Ice, snow and the shot counters free the launcher themselves.
    bool blocks_end_flight;
  };

  BoardRules(BubbleManager& board, CellStore& cells, const Traits& traits);
  BoardRules(const BoardRules&) = delete;
  BoardRules& operator=(const BoardRules&) = delete;
  virtual ~BoardRules() = default;

  /// Sizes the marks for a board of so many rows.
  void Reset(int rows);

  /// Runs every rule, in order, on the shot that has parked in `landing`.
  void Land(Index landing, Vec2 pos);

  // The steps of a landing (landing.cpp).

  /// A booster or reward shot acts; true ends the landing.
  bool CheckShootBull(Index landing, Vec2 pos);
  /// Removes the shot's group if it is three or more.
  void OnChain(Index landing);
  /// The pieces beside the shot act.
  void CheckFixedBull(Index landing);
  /// An add-bubble piece beside the shot acts.
  bool CheckFixedSpecialBull(Index landing);
  /// Drops every bubble that no longer hangs from the anchor, and scores each.
  void OnUnlink();

  /// Takes bubbles off the board, each in the way of its type.
  virtual void RemoveBubbles(const Cells& bubbles, RemoveType type);

  // Walks over the board (walks.cpp).

  bool IsIndexValid(Index cell) const;
  /// Valid, and not the missing last cell of an odd row.
  bool IsOnBoard(Index cell) const { return IsIndexValid(cell) && cell.in_row(); }
  /// The occupied neighbours of a cell, but for a pivot.
  Cells GetRange(Index cell) const;
  /// The group of the shot's colour through a cell, and that of the cell's own type.
  Cells GetChain(Index start);
  Cells GetWithChain(Index start);
  /// The bubbles that do not hang from the board's top, and those that do not from its pivot.
  Cells GetUnlinked();
  Cells GetUnlinkedRotate();
  /// Whichever of the two this board goes by.
  Cells Unanchored() { return Turns() ? GetUnlinkedRotate() : GetUnlinked(); }
  /// The last walk reached this cell.
  bool Visited(Index cell) const { return _visited[cell.row * G::cols + cell.col] != 0; }
  /// The deepest row that the last walk reached, or 0.
  int DeepestVisitedRow() const { return deepest_visited_; }

  // What the special shots take (areas.cpp).

  /// A row; the cells within two of the shot; the strip above the shot.
  Cells Gethorizontal(Index start) const;
  Cells GetDoubleRange(Index start);
  Cells GetClearobstacles(Index start) const;
  static bool IsDoubleRangeCloseEnough(Vec2 pos1, Vec2 pos2);
  /// The rainbow shot removes every group it touches.
  void GetWithball(Index start);

  // The pieces that act on a landing beside them (specials.cpp).

  /// The vortex swallows the shot.
  void RainBow(Index landing);
  /// A bomb takes its area and itself; the `Next` forms take the area only.
  void RangeBoom(Index bomb);
  void HorizontalBoom(Index bomb);
  void RangeBoomNext(Index bomb);
  void HorizontalBoomNext(Index bomb);
  /// Sets off a bomb after a delay, and at once.
  Routine CheckEffectByMoveBall2(Index bomb, float delay);
  void CheckEffectByMoveBall3(Index bomb);
  void IceBlock(Index ice, Index landing);
  void SnowBlock(Index snow, Index landing);
  void AddShooterBall(Index counter, Index landing) { ChangeShots(3, counter, landing); }
  void ReduceShooterBall(Index counter, Index landing) { ChangeShots(-3, counter, landing); }
  /// Fills the empty cells around an add-bubble piece with the shot's colour.
  bool AddBull(Index adder);
  /// Unwraps and recolours the neighbours of a matched cell.
  void CheckbundleBull(Index matched);
  void ChangeColors(Index changer);

  /// A cloud hops off its bubble (clouds.cpp).
  Routine CheckMoveCloud(Index host_cell);

  // Eruptions (eruptions.cpp).

  void ColdEruptionLeft(Index emitter);
  void ColdEruptionRight(Index emitter);
  void ColdEruptionCenter(Index emitter);
  void ColdEruptionLeftOblique(Index emitter);
  void ColdEruptionRightOblique(Index emitter);
  /// Turns a bubble into snow.
  static void EditBubbleColdType(Bubble& bubble);
  void CreateNewColdBubble(Index cell);
  /// Sets off a bomb that an eruption has reached.
  void CheckEffectByIndex(Index cell);

  // Cages (cages.cpp).

  /// Frees the animal of a three-cell and of a seven-cell cage, from any of its cells.
  void RemoveMiddleFriend(Index cell);
  void RemoveBigFriend(Index cell);
  /// Marks and lists the other cells of a three-cell cage.
  Cells GetRangeOfMiddleFriend(Index cell, bool isMiddle);
  /// Flies the animal of a cage of `type` cells to the goal.
  void SaveAnimalFriend(Bubble& b, bool isScale, int type);

 protected:
  /// One bubble of a removal list.
  struct Removal {
    Bubble& bubble;
    Index cell;
    RemoveType type;
    /// Its place in the list, and the length of the list.
    int place;
    int count;

    bool drops() const { return type == RemoveType::UnlinkRemoval; }
  };

  /// Where a freed animal flies to, and how large it arrives.
  struct RescueFlight {
    Vec2 goal;
    float end_scale;
  };

  // What every board must say.

  virtual Vec2 CellPosition(Index cell) const = 0;
  virtual Object& BubbleParent() const = 0;
  /// Owner of the board's timed steps.
  virtual Component& Timers() const = 0;
  /// It hangs from its pivot rather than from its top.
  virtual bool Turns() const = 0;
  /// The cells of the top that it hangs from.
  virtual Cells TopAnchors() const = 0;
  /// The type is this board's pivot, which is nobody's neighbour.
  virtual bool IsPivot(BubbleType type) const = 0;
  /// Rows and strips leave the type alone.
  virtual bool SurvivesSweeps(BubbleType type) const = 0;
  /// The rainbow shot leaves a neighbour of the type alone.
  virtual bool RainbowSkips(BubbleType type) const = 0;
  virtual RescueFlight RescueFlightOf(int cage_cells) const = 0;
  /// Removes one bubble that is no live bomb; its cell is emptied afterwards.
  virtual void RemoveOne(const Removal& removal) = 0;

  // What a board may add.

  /// The board may fall as a whole before this bubble is removed.
  virtual void BeforeRemoving(const Removal& /*removal*/) {}
  virtual void ShowRowBlast(Vec2 /*pos*/) {}
  virtual void OnUnwrapped(Bubble& /*bubble*/, BubbleType /*was*/) {}
  /// A streak of four has been broken, or one of five completed.
  virtual void OnStreakBroken() {}
  virtual void OnStreakComplete() {}
  /// A shot has landed beside a lightning bubble, or with `boom` a range shot has reached one;
  /// false when that does nothing on this board.
  virtual bool Strike(Index /*cell*/, BubbleType /*shot*/, bool /*boom*/) { return false; }
  /// The rainbow shot has landed beside a cloud; false treats it as any neighbour.
  virtual bool RainbowMovesCloud(Index /*cell*/) { return false; }
  virtual std::vector<Bubble*> CloudTargets() const { return cells_.GetAllBubbleCanMoveTo(); }
  /// A cloud with nowhere to go stays where it is instead of vanishing.
  virtual bool StrandedCloudStays() const { return false; }

  // For the boards' own removals.

  /// Pops a bubble after a delay, with the sound of its list's length.
  static void Pop(const Removal& removal, float delay);
  /// Takes a bubble's cloud off and fades it.
  void ShedCloud(Bubble& bubble);
  /// Counts a freed animal, flies it off and destroys its bubble.
  void Rescue(Bubble& animal);
  /// Destroys the bubble in a cell if its type is `expected` and no rule has taken it.
  bool Take(Index cell, BubbleType expected);
  /// Takes a centre and the petals around it, from any of their cells; tells if it had a centre.
  bool TakeFlower(Index cell, BubbleType petal, bool (*is_centre)(BubbleType));

  BubbleManager& board_;
  CellStore& cells_;

 private:
  struct Eruption;

  Bubble* Shooter() const;
  void ClearVisitedList();
  void Mark(Index cell);
  bool InNewChain(Index next, BubbleType type) const;
  Cells Group(Index start, BubbleType type);
  template <class Joins>
  void Flood(Cells& queue, const Joins& joins);
  Cells Unreached(Cells seeds);
  void BullShake(Index landing);
  void CountMatch();
  void Activate(Index cell, Index landing, BubbleType shot);
  void Blast(Cells area, Index bomb);
  void RemoveWithShot(Cells cells, Index landing);
  void ChangeShots(int change, Index counter, Index landing);
  Bubble& CreateBubble(Index cell, BubbleType type);
  static void HopCloud(Object& cloud, Vec2 from, Bubble& target);
  static void onMoveCloudEnd(Object& cloud);
  static Routine EditTypeOfBubble(Ref<Bubble> host);
  void Erupt(Index emitter, const Eruption& eruption);

  const Traits traits_;
  int rows_ = 0;
  std::vector<std::uint8_t> _visited;
  int deepest_visited_ = 0;
};

/// Lets a bubble fall into the pots.
void LetFall(Bubble& bubble);

/// The cover of a cloud bubble.
class cloudMoveControl : public Component {
 public:
  /// Hops that it may still make.
  int lives = 2;

  /// Destroys the cloud a second from now.
  void DestroySelf();
};

}  // namespace tavrinel
