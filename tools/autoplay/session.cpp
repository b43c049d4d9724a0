/*
 * Plays one level through the robot's touches and reports how it went. PlayLevel builds the
 * engine, calls OpenLevel to load the scene, and then PlayOpenLevel, which hands the board to a
 * Session. Session loops until a panel ends the level or it gives up, and on its way takes turns,
 * runs frames or sits out pauses. A shot is noted when it is fired but traced later, when its
 * effects can be read from the board and from Commondata.
 */
#include "autoplay/session.h"

#include <fmt/core.h>

#include "autoplay/hand.h"
#include "board/levels/levels.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_type.h"
#include "board/state/reset.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "scenes/scenes.h"

namespace tavrinel::autoplay {
namespace {

/// A level is stuck when it goes this long without taking a shot or ending, or outlasts these
/// shots.
constexpr double kPatience = 120;
constexpr int kMostShots = 5000;
/// Time for whatever the last of a player's shots has set going, such as a monster's fall.
constexpr float kLastWait = 5;
/// Time for the final panel to come to rest before its picture is taken.
constexpr float kPanelWait = 3;
/// How long a player reads a panel.
constexpr int kReadingFrames = 20;

// Serves one game. It keeps references to the player, the records and the board, which must
// outlive it, and reads Commondata and the bubble count when it is built, so the level must be
// open by then.
class Session {
 public:
  Session(Player& player, const Records& records, const BubbleManager& board)
      : player_(player), records_(records), board_(board), bubbles_at_start_(board._grid.Count()) {}

  Result Play() {
    const double start = last_shot_at_ = game_clock().now();
    result_.ending = PlayToTheEnd();
    result_.stars = result_.ending == Ending::kWin ? Commondata::current_game_star : 0;
    result_.score = static_cast<int>(Commondata::current_Fraction);
    // Taken before the wait for the final picture, which would otherwise count as play.
    result_.game_seconds = game_clock().now() - start;
    result_.moves = player_.moves();
    if (!records_.screenshots.empty()) robot::Run(kPanelWait);
    Photograph("end");
    return result_;
  }

 private:
  Ending PlayToTheEnd() {
    while (!Ended()) {
      if (game_clock().now() - last_shot_at_ > kPatience || result_.shots > kMostShots) {
        Trace();
        return Ending::kStuck;
      }
      if (board_.ReadyToFire() && player_.Finished()) {
        // The last shot may still end the level: if the board stops running within the wait, the
        // loop looks again; if not, the level is left open.
        if (robot::RunUntil([this] { return !board_.Running(); }, kLastWait)) continue;
        Trace();
        return Ending::kOpen;
      }
      if (board_.ReadyToFire()) {
        TakeTurn();
      } else if (board_.Running()) {
        robot::RunFrames(1);
      } else {
        SitOutPause();
      }
    }
    Trace();
    return board_.links.planwin->active() ? Ending::kWin : Ending::kLoss;
  }

  void TakeTurn() {
    // True means that the launcher stopped being ready during the wait, so the loop has to look
    // afresh.
    if (robot::RunUntil([this] { return !board_.ReadyToFire(); }, player_.SecondsToAim())) return;
    Trace();
    if (!std::exchange(has_start_picture_, true)) Photograph("start");
    const std::optional<float> angle = player_.TakeAim(board_);
    // What the player pressed may have left the launcher unready; no shot is counted then.
    if (!angle || !board_.ReadyToFire()) return;

    PullPocket(board_, *angle);
    if (HalfWay() && !std::exchange(has_middle_picture_, true)) Photograph("middle");
    // Read before the release, which may take the bubble from the launcher.
    const BubbleType loaded = board_.queue._shooter ? board_.queue._shooter->type : None;
    // Asked again after the pull. The touch is released in either case, but it counts as a shot
    // only if the launcher was ready.
    const bool fires = board_.ReadyToFire();
    robot::Release();
    if (!fires) return;
    untraced_ = TraceLine{.shot = ++result_.shots, .angle = *angle, .fired = loaded};
    last_shot_at_ = game_clock().now();
  }

  /// A panel is open, or the level is decided and its panel is yet to come.
  void SitOutPause() {
    robot::RunFrames(1);
    // Before the first shot, the line for shot 0 is held back until the first turn.
    if (result_.shots > 0) Trace();
    if (board_.iswinorlose && !std::exchange(has_middle_picture_, true)) Photograph("middle");
    if (robot::RunUntil([this] { return board_.Running() || Ended(); },
                        kReadingFrames * kFrameTime))
      return;
    if (board_.iswinorlose) return;
    if (!board_.isGuide) {
      player_.AnswerPanel();
    } else if (robot::CanTap("PanelGuide/next")) {
      robot::Tap("PanelGuide/next");
    }
  }

  bool Ended() const { return board_.links.planwin->active() || board_.links.planlose->active(); }

  /// Half of the bubbles, of the shots or of the time has gone.
  bool HalfWay() const {
    if (result_.shots == 0) return false;
    // Doubling the count avoids fractions: of 61 bubbles, half have gone when 30 are left.
    if (2 * board_._grid.Count() <= bubbles_at_start_) return true;
    if (CountsShots()) return 2 * Commondata::current_bull_number <= Commondata::max_bull_number;
    return GameTypeIs(kTimed) &&
           2 * Commondata::current_game_time >= board_.referee.Target_quantity;
  }

  /// Reports the last shot, unless that has been done.
  void Trace() {
    // Emptied at once, so that a second call before the next shot does nothing, as several paths
    // lead here after one shot. The line for shot 0 is there from the start.
    std::optional<TraceLine> line = std::exchange(untraced_, std::nullopt);
    if (!line || !records_.trace) return;
    line->score = static_cast<int>(Commondata::current_Fraction);
    line->shots_left = Commondata::current_bull_number;
    line->goal = board_.referee.Target_current_number;
    line->grid = Codes(board_._grid);
    const SubBoards& sub_boards = board_.sub_boards;
    if (sub_boards.Hanging()) line->sub_boards.push_back(Codes(*sub_boards.createMesh->boxGrid));
    for (const SubBoards::Slot& slot : sub_boards.moveList) {
      if (slot.control && slot.row >= 0) line->sub_boards.push_back(Codes(*slot.control->boxGrid));
    }
    records_.trace(*line);
  }

  /// The codes of a board, row by row down to its deepest bubble.
  static std::vector<std::vector<int>> Codes(const CellStore& cells) {
    std::vector<std::vector<int>> rows;
    for (int row = 0; row <= cells.MaxRow(); ++row) {
      std::vector<int>& codes = rows.emplace_back();
      for (Index cell{row, 0}; cell.in_row(); ++cell.col) {
        const Bubble* bubble = cells.Get(cell);
        codes.push_back(bubble ? bubble->type : None);
      }
    }
    return rows;
  }

  void Photograph(std::string_view moment) const {
    if (records_.screenshots.empty()) return;
    robot::Screenshot(
        fmt::format("{}/level{:03}_{}.png", records_.screenshots, result_.level, moment));
  }

  Player& player_;
  const Records& records_;
  const BubbleManager& board_;
  const int bubbles_at_start_;
  Result result_{.level = Commondata::level_number, .type = Commondata::current_game_type};
  std::optional<TraceLine> untraced_ = TraceLine{};
  double last_shot_at_ = 0;
  bool has_start_picture_ = false;
  bool has_middle_picture_ = false;
};

}  // namespace

void OpenLevel(int level) {
  // Both checks come first, so a bad level throws before the scene is loaded.
  if (const auto error = FindLevelError(level)) throw std::runtime_error(*error);
  if (!ReadLevelHeader(level)) throw std::runtime_error(HeaderResource(level) + ".txt is missing");
  Commondata::level_number = level;
  scene().Load("MainPlayScene");
  robot::RunFrames(1);
}

Result PlayOpenLevel(Player& player, const Records& records) {
  const BubbleManager* board = BubbleManager::Find();
  if (!board || scene().loading()) throw robot::Failure("the level did not open");
  return Session(player, records, *board).Play();
}

Result PlayLevel(int level, const GameOptions& options) {
  // If the level were added to the seed itself, seed 1 on level 2 would play on the same numbers
  // as seed 2 on level 1; the draw comes in between.
  Random seeds(Random(options.seed).Next() + static_cast<std::uint64_t>(level));
  ResetGameState();
  // The engine takes the first draw, and a player chosen by skill the second. A replay skips the
  // second, so its engine still gets the seed of the recorded game.
  const Engine engine({.seed = seeds.Next(), .text_dir = options.levels_dir});
  RegisterScenes();
  Result failed{.level = level, .ending = Ending::kError};
  try {
    OpenLevel(level);
    failed.type = Commondata::current_game_type;
    const std::unique_ptr<Player> player =
        options.moves.empty() ? MakePlayer(options.skill, seeds.Next()) : MakePlayer(options.moves);
    // If this throws, the partial result is dropped: `failed` goes back with the message, 0 shots
    // and a score of 0.
    return PlayOpenLevel(*player, options.records);
  } catch (const std::exception& error) {
    failed.message = error.what();
    return failed;
  }
}

}  // namespace tavrinel::autoplay
