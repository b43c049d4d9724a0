/*
 * Feeds level text straight into the resource store and checks what the loaders turn it into:
 * header numbers in Commondata, row counts in G, and grids of cell codes. The loader tests share
 * one Levels instance and static game state, so the fixture resets that state before each test and
 * Write replaces all three texts of one level together. A refused file is checked by the file and
 * line that its error names. One test goes further and plays levels with a file missing until the
 * map is reached, and the last one reads through FastStringReader by itself.
 */
#include "board/levels/levels.h"

#include <gmock/gmock.h>

#include "board/levels/fast_string_reader.h"
#include "board/levels/levels_move.h"
#include "board/state/commondata.h"
#include "board/state/reset.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "support/empty_scene.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 700;

std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

class LevelFiles : public EmptySceneTest {
 protected:
  LevelFiles() { ResetGameState(); }

  // An empty optional stands for a file that does not exist, while an empty string is a file with
  // no text. The layout defaults to missing, so a call without one also removes the layout of an
  // earlier call.
  static void Write(const std::optional<std::string>& header,
                    const std::optional<std::string>& grid,
                    const std::optional<std::string>& layout = {}) {
    resources().SetText(HeaderResource(kLevel), header);
    resources().SetText(GridResource(kLevel), grid);
    resources().SetText(LayoutResource(kLevel), layout);
  }

  Levels& levels_ = *Levels::Instance();
};

TEST_F(LevelFiles, ALevelLoadsWhateverItsSpacingAndLineEnds) {
  // This header has no fourth line, so the 0 expected below can come only from the load
  // overwriting this 2.
  Commondata::current_game_addType = 2;
  Write("30 shots\r\n  type    4 \rgoal +1\n", " 1   -  102\r\n\r\n0\n- - - - - - - - - 208 -\n");
  levels_.LoadLevelData(kLevel);
  EXPECT_EQ(Commondata::current_bull_number, 30);
  EXPECT_EQ(Commondata::current_game_type, 4);
  EXPECT_EQ(Commondata::current_target_quliity, 1);
  EXPECT_EQ(Commondata::current_game_addType, 0);
  EXPECT_EQ(G::rows, 11);
  // The grid has four lines, rows 0 to 3, so this is the number of the last row. The data is still
  // filled up to 11 rows of 11 cells.
  EXPECT_EQ(G::rowsInData, 3);

  const LevelData& grid = *levels_.GetLevel(0);
  EXPECT_EQ(grid.data.size(), 11U);
  EXPECT_THAT(grid.data[0], ElementsAre("1", "-", "102", "-", "-", "-", "-", "-", "-", "-", "-"));
  // The blank second line keeps its place as an empty row. An empty cell has no code, which is not
  // the same as the code 0 in the next row.
  EXPECT_EQ(grid.Code(1, 0), std::nullopt);
  EXPECT_EQ(grid.Code(2, 0), 0);
  EXPECT_EQ(grid.Code(3, 9), 208);
}

TEST_F(LevelFiles, MissingFilesKeepTheHeaderAndGiveNoGrid) {
  Write("30\ntype 3\ngoal 5", "1");
  levels_.LoadLevelData(kLevel);
  // The second load finds neither file: the type 3 of the first load stays, but its grid must not.
  Write({}, {});
  levels_.LoadLevelData(kLevel);
  EXPECT_EQ(Commondata::current_game_type, 3);
  EXPECT_EQ(levels_.GetLevel(0), nullptr);
  EXPECT_EQ(levels_.loadLevelTarget(kLevel), 0);
  EXPECT_TRUE(IsLevelPlayable(kLevel));
}

TEST_F(LevelFiles, ABadFileIsRefusedByNameAndLineAndChangesNothing) {
  const std::string plain = "30\ntype 2\ngoal 6\n";
  const struct {
    std::string header, grid;
    std::optional<std::string> layout;
    const char* place;
  } cases[] = {
      {"", "1", {}, "leveldatashoot700.txt:1:"},
      {" 30\ntype 2\ngoal 6", "1", {}, "leveldatashoot700.txt:1:"},
      {"2000000000\ntype 2\ngoal 6", "1", {}, "leveldatashoot700.txt:1:"},
      {"30\n2\ngoal 6", "1", {}, "leveldatashoot700.txt:2:"},
      {"30\ntype 8\ngoal 6", "1", {}, "leveldatashoot700.txt:2:"},
      {"30\ntype 2", "1", {}, "leveldatashoot700.txt:3:"},
      {plain + "add 3", "1", {}, "leveldatashoot700.txt:4:"},
      {plain + "add 1", "80", {}, "leveldatashoot700.txt:4:"},
      {plain, "1\n1 x", {}, "leveldata700.txt:2:"},
      {plain, "1\t2", {}, "leveldata700.txt:1:"},
      {plain, "100", {}, "leveldata700.txt:1:"},
      {plain, "209", {}, "leveldata700.txt:1:"},
      {plain, "-1", {}, "leveldata700.txt:1:"},
      {plain, Repeated("- ", 12), {}, "leveldata700.txt:1:"},
      {plain, "1\n" + Repeated("1 ", 11), {}, "leveldata700.txt:2:"},
      {plain, Repeated("1\n", 251), {}, "leveldata700.txt:251:"},
      {"30\ntype 7\ngoal 1", Repeated("1\n", 12), {}, "leveldata700.txt:12:"},
      {plain + "add 1", "80", Repeated("1\n", 13), "leveldataadd700.txt:13:"},
      {plain + "add 2", "80", Repeated("1\n", 101), "leveldataadd700.txt:101:"},
  };
  for (const auto& bad : cases) {
    Write(bad.header, bad.grid, bad.layout);
    // No error becomes the text "accepted", which matches no place, so a file wrongly let through
    // fails with a readable message.
    EXPECT_THAT(FindLevelError(kLevel).value_or("accepted"), testing::StartsWith(bad.place))
        << bad.header;
  }
  // FindLevelError has read many headers with 30 shots by now, and none of them has reached the
  // game state.
  EXPECT_EQ(Commondata::current_bull_number, 0);

  Write(plain, "x");
  EXPECT_THROW(levels_.LoadLevelData(kLevel), LevelError);
}

TEST_F(LevelFiles, TheMapReadsTypesWithoutLoadingALevel) {
  Write("30\ntype 52\nno goal", "1");
  resources().SetText("LevelType", "2\r\n 51\n");
  EXPECT_EQ(levels_.loadLevelTarget(kLevel), 52);
  EXPECT_THAT(levels_.getLevelTypeList(), ElementsAre("2", " 51"));
  EXPECT_EQ(Commondata::current_game_type, 1);
}

TEST_F(LevelFiles, ALayoutCountsItsLines) {
  Write({}, {}, "15 1\n\n2");
  // The layout is filled up to this many rows, whereas rowsMoveData counts the three lines of the
  // text, the blank one included.
  G::moverows = 12;
  LevelsMove layouts;
  layouts.LoadLevelData(kLevel);
  EXPECT_EQ(G::rowsMoveData, 3);
  EXPECT_EQ(layouts.GetLevel(0)->data.size(), 12U);
  EXPECT_EQ(layouts.GetLevel(0)->Code(2, 0), 2);
  // The next level has no layout, and the one loaded before must not stay behind.
  layouts.LoadLevelData(kLevel + 1);
  EXPECT_EQ(layouts.GetLevel(0), nullptr);
}

using LevelsInPlay = PlayLevelTest;

TEST_F(LevelsInPlay, WithoutItsHeaderOrGridALevelOfAnyTypeStillOpensAndCanBeLeft) {
  for (const int type : {1, 2, 3, 4, 5, 6, 7}) {
    for (const bool has_grid : {true, false}) {
      SCOPED_TRACE(testing::Message() << type << " " << has_grid);
      NewGame();
      Load({{"1 2 3"}, type});
      // One file goes missing in each pass: the header if the grid is kept, otherwise the grid.
      resources().SetText(has_grid ? HeaderResource(7) : GridResource(7), std::nullopt);
      scene().Load("MainPlayScene");
      robot::Run(12);
      EXPECT_EQ(Commondata::current_game_type, type);
      EXPECT_EQ(board()._grid.Count(), has_grid ? 3 : 0);
      // Without shots or bubbles the level ends at once; either way a way back to the map is open.
      const auto way_out = [] {
        // The first button that can be tapped wins. Those of opened panels stand before
        // ButtonPause, so an open panel is answered before the game is paused again.
        for (const char* button : {"planquit/leave", "drawer/exit", "ButtonPause",
                                   "plan_bubble/refuse", "planlose/back", "planwin/back"}) {
          if (robot::CanTap(button)) return robot::Tap(button), true;
        }
        return false;
      };
      for (int step = 0; step < 4 && scene().name() != "MainMenuScene"; ++step) {
        robot::RunUntil(way_out, 10);
        robot::Run(2);
      }
      EXPECT_EQ(scene().name(), "MainMenuScene");
    }
  }
}

TEST(FastStringReader, ReadsByCharacterBlockAndLineUntilClosed) {
  // The literal is split because a hex escape takes in all hex digits that follow, and b and c are
  // such digits.
  FastStringReader reader(
      "\xE9"
      "bc\n\rrest");
  EXPECT_EQ(reader.Peek(), 0xE9);
  EXPECT_EQ(reader.Read(), 0xE9);
  std::string buffer = "...";
  // Two characters from index 2 would run past the end of a buffer of three; a negative index is a
  // different error.
  EXPECT_THROW(reader.Read(buffer, 2, 2), std::invalid_argument);
  EXPECT_THROW(reader.Read(buffer, -1, 2), std::out_of_range);
  EXPECT_EQ(reader.Read(buffer, 1, 2), 2);
  EXPECT_EQ(buffer, ".bc");
  // The block read stopped after "bc". The line feed ends that line and the carriage return after
  // it ends another, so two empty lines come before "rest".
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_EQ(reader.ReadToEnd(), "rest");
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  EXPECT_EQ(reader.Read(), -1);
  reader.Close();
  EXPECT_THROW(reader.Peek(), std::logic_error);
}

}  // namespace
}  // namespace tavrinel
