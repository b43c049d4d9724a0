/*
 * Builds a sub-board from the level's move layout. LayLayout walks the cells row by row and makes
 * a square for each one. Where the layout has a code, it also makes a bubble at that square and
 * enters it in the board's grid. The caller must have set up the squares, the grid and the
 * bubbles' parent. A monster also gets a perch, which empties its grid cell once the two have
 * parted.
 */
#include "subboards/layout.h"

#include "board/levels/levels_move.h"
#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "board/state/template_paths.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "subboards/move_bubble_grid.h"

namespace tavrinel {

namespace {

Object& MakeSquare(Object& parent, Index cell, float row_origin) {
  // The frame starts at -radius * cols and is twice that wide, which centres the columns on the
  // parent's origin.
  const LBRect frame(-G::radius * G::cols, row_origin, 2 * G::radius * G::cols, 0);
  Object& square = InstantiateUnder(templates::boxPrefab, parent);
  square.SetLocalPosition(Misc::IndexToPosition(frame, cell));
  square.name += std::to_string(cell.row) + std::to_string(cell.col);
  auto& mark = *square.Get<MoveMode>();
  mark.boxRow = cell.row;
  mark.boxCol = cell.col;
  return square;
}

}  // namespace

void LayLayout(BubbleManager& board, SubBoard& sub_board, const LayoutKind& kind) {
  LevelsMove loader;
  loader.LoadLevelData(Commondata::level_number);
  const LevelDataMove* layout = loader.GetLevel(0);
  // Checked before the first square is made, so a missing layout throws with the sub-board still
  // untouched.
  if (!layout) throw LevelError(LayoutResource(Commondata::level_number), 1, "the file is missing");

  for (int row = 0; row < kind.rows; ++row) {
    for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
      Object& square = MakeSquare(sub_board.object(), cell, kind.row_origin);
      sub_board.squares.Add(square);
      const std::optional<int> token = layout->Code(row, cell.col);
      // A cell without a code keeps its square but gets no bubble, so it stays empty in the grid.
      if (!token) continue;

      Bubble& bubble = board.factory.GetOneBubbleAtPosition(
          square.position(), Bubble::CharToType(*token), sub_board.BallOfContain);
      Object& object = bubble.object().SetLayer(kind.layer);
      object.tag = kSubBoardTag;
      if (*token > 100) object.Add<CircleCollider>();
      if (IsMonster(bubble.type)) {
        board.ball_monster_list.emplace_back(bubble);
        object.Add<MonsterPerch>(square);
      }
      sub_board.boxGrid->Set(cell, bubble);
    }
  }
}

void MonsterPerch::FixedUpdate() {
  const Bubble& monster = *object().Get<Bubble>();
  CellStore* store = monster.store();
  // The perch stays while the monster is in a store and within 0.5 of its square. A monster
  // already out of its store has no cell left to empty, so then just the perch goes.
  if (store && square_ && IsCloseEnough(monster.position(), square_->position(), 0.5f)) return;
  if (store) store->Remove(monster.cell());
  Destroy();
}

}  // namespace tavrinel
