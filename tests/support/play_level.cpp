/*
 * Drives the real play scene for tests. A level is written over the resources of its number and
 * the scene is loaded from them; shots are then fired by pointer input or put straight into a
 * cell. NewGame comes first, since it makes the engine that the rest runs on. Load leaves the
 * opening still to play, and WaitUntilReady runs on to the first shot. Both ways of shooting use
 * the bubble that the queue holds as its shooter.
 */
#include "support/play_level.h"

#include "board/levels/level_format.h"
#include "board/state/reset.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "scenes/scenes.h"

namespace tavrinel {

namespace {

std::string Lines(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// Stands in for a flight's end. The store must hold the shot before the rules run on its cell, and
// the flight is ended last.
void Park(BoardRules& rules, CellStore& cells, Index cell, Object& parent, Vec2 place) {
  BubbleManager& board = *BubbleManager::Find();
  Bubble& shot = *board.queue._shooter;
  shot.object().SetPosition(place).SetParent(&parent);
  cells.Set(cell, shot);
  rules.Land(cell, place);
  board.flight.EndFlight();
}

}  // namespace

std::vector<std::string> WheelRows(int pivot) {
  return {"-",
          "-",
          "- - - - 1 1 2",
          "- - - 3 1 2 2",
          "- - - 3 3 " + std::to_string(pivot) + " 1 1",
          "- - - 2 2 3 1",
          "- - - - 2 3 3"};
}

void PlayLevelTest::NewGame(const EngineOptions& options) {
  // Assigning alone would make the new engine while the old one still lived; this way the state is
  // reset with no engine alive.
  engine_.reset();
  ResetGameState();
  engine_ = std::make_unique<Engine>(options);
  RegisterScenes();
}

void PlayLevelTest::Load(const TestLevel& level) {
  resources().SetText(
      HeaderResource(level.number),
      Lines({std::to_string(level.shots), "type " + std::to_string(level.type),
             "goal " + std::to_string(level.goal), "add " + std::to_string(level.add_type)}));
  resources().SetText(GridResource(level.number), Lines(level.rows));
  resources().SetText(LayoutResource(level.number), Lines(level.layout));
  Commondata::level_number = level.number;
  scene().Load("MainPlayScene");
  robot::RunFrames(1);
}

void PlayLevelTest::Open(const TestLevel& level) {
  Load(level);
  WaitUntilReady();
}

void PlayLevelTest::WaitUntilReady() {
  const BubbleManager& playing = board();
  const auto ready = [&] { return playing.ReadyToFire() && !Commondata::ShootBallIsMove; };
  if (!robot::RunUntil(ready)) throw robot::Failure("the launcher never got ready");
}

void PlayLevelTest::LoadShot(int type) { board().queue._shooter->Become(TypeOf(type)); }

Vec2 PlayLevelTest::PullPoint(float angle, float length) {
  const Vec2 anchor = board().flight.GetShooterPosition();
  // The pocket is pulled away from where the shot is to go, hence the minus. A length of 0 gives
  // the anchor itself, which is where Release presses before it pulls.
  return screen().ToScreen(Space::kWorld, anchor - Direction(angle) * length);
}

void PlayLevelTest::Release(float angle) {
  robot::Press(PullPoint(angle, 0));
  robot::MoveTo(PullPoint(angle));
  robot::Release();
}

void PlayLevelTest::Fire(float angle, int type) {
  WaitUntilReady();
  if (type != 0) LoadShot(type);
  Release(angle);
  const BubbleManager& playing = board();
  if (!playing.flight._fired) throw robot::Failure("the pocket did not fire");
  robot::RunUntil([&] { return !playing.flight._fired || playing.iswinorlose; });
}

void PlayLevelTest::Land(Index cell, int type) {
  WaitUntilReady();
  LoadShot(type);
  Park(*board().rules, board()._grid, cell, board().BubbleParent(), board().CellPosition(cell));
}

void PlayLevelTest::Land(BoardRules& rules, SubBoard& sub_board, Index cell, int type) {
  WaitUntilReady();
  LoadShot(type);
  Park(rules, *sub_board.boxGrid, cell, *sub_board.BallOfContain,
       sub_board.squares.GetSquare(cell).position());
}

std::vector<std::string> PlayLevelTest::Rows(const CellStore& cells) {
  std::vector<std::string> rows;
  for (int row = 0; row <= cells.MaxRow(); ++row) {
    std::string line;
    for (int col = 0; col < G::cols; ++col) {
      const Bubble* bubble = cells.Get(row, col);
      line += (bubble ? std::to_string(bubble->type) : "-") + " ";
    }
    // Cuts the empty cells at the end: "1 2 - - " becomes "1 2". A row with no bubble finds npos,
    // and npos + 1 is 0, so it becomes "".
    rows.push_back(line.erase(line.find_last_not_of("- ") + 1));
  }
  return rows;
}

}  // namespace tavrinel
