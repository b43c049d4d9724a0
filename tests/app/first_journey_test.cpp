// A new player's first minutes, in the whole game: headless, and with a mouse in a real window.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "board/play/bubble_manager.h"
#include "board/state/commondata.h"
#include "board/state/game_data_manager.h"
#include "board/state/reset.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/robot/robot.h"
#include "support/paths.h"
#include "support/virtual_display.h"

namespace tavrinel {
namespace {

/// Points are on the logical screen.
using Hand = std::function<void(TouchPhase, Vec2)>;

// Hands the point straight to the engine's input, so it works with no window at all. A phase other
// than these three does nothing.
void Finger(TouchPhase phase, Vec2 point) {
  if (phase == TouchPhase::kBegan) input().Press(point);
  if (phase == TouchPhase::kMoved) input().Move(point);
  if (phase == TouchPhase::kEnded) input().Release(point);
}

// Drives the pointer of the virtual display, so the press travels through the window system before
// the engine hears of it. Xdotool counts in the display's pixels, hence the way from logical
// screen to world to pixels. No window is named, so the window's pixels serve as the display's
// own: both are made 480 by 800.
void Mouse(TouchPhase phase, Vec2 point) {
  const Vec2 pixel =
      screen().ToPixels(Space::kWorld).Point(screen().FromScreen(Space::kWorld, point));
  // A move carries no button command, so the button pressed earlier stays down and the move
  // becomes a drag.
  const char* button = phase == TouchPhase::kBegan   ? "mousedown 1"
                       : phase == TouchPhase::kEnded ? "mouseup 1"
                                                     : "";
  VirtualDisplay::Xdotool(fmt::format("mousemove {:.0f} {:.0f} {}", pixel.x, pixel.y, button));
}

/// The middle of the widest run of straight shots that meet the shot's own colour.
float BestAngle(const BubbleManager& board) {
  // The answer when no angle meets the shot's colour.
  int best = 90;
  int widest = 0;
  int run = 0;
  for (int angle = 30; angle <= 150; ++angle) {
    const Bubble* met = nullptr;
    Vec2 point = board.flight.GetShooterPosition();
    // The trace ends at the side walls or the top, so a shot that would bounce counts as meeting
    // nothing.
    while (!met && std::abs(point.x) < 360 && point.y < 560) {
      point += Direction(static_cast<float>(angle)) * 10.0f;
      met = board._grid.Touching(point, 0.82f);
    }
    // Another colour, or nothing met, ends the run.
    run = met && met->type == board.queue._shooter->type ? run + 1 : 0;
    // Strictly wider, so of two equal runs the one at the smaller angles is kept.
    if (run > widest) {
      widest = run;
      // At angle 84, a run of 5 covers 80 to 84, and 84 - 5 / 2 gives 82, its middle.
      best = angle - run / 2;
    }
  }
  return static_cast<float>(best);
}

/// Plays from inside the engine's own loop, and quits it at the end or when held up for long.
class NewPlayer : public Component {
 public:
  // What is waited for now, which the test names when the journey fails.
  std::string awaited;
  // Tells a finished journey from one that the timer cut short, since both end in Quit.
  bool arrived = false;

  explicit NewPlayer(Hand hand) : hand_(std::move(hand)) {}

 private:
  void Start() override { StartRoutine(Journey()); }

  Routine Journey() {
    for (const char* button :
         {"start", "collect", "DailyRewardPanel/done", "Map/1", "PlayPanel/play", "page/next"}) {
      co_await Tap(button);
    }
    while (!BubbleManager::Find()->iswinorlose) co_await TakeTurn();
    co_await Tap("planwin/next");
    co_await WaitFor("PlayPanel/play");
    arrived = true;
    engine().Quit();
  }

  // One look at the board, and at most one action. Journey repeats it until the game is decided.
  Routine TakeTurn() {
    // The same words each turn leave the running timer alone, so the limit covers a stretch of
    // turns and not a single one.
    Await("a win");
    // This wait also lets frames pass when neither branch below applies. Without it Journey's loop
    // would spin with the game standing still.
    co_await Seconds(0.5f);
    const BubbleManager& board = *BubbleManager::Find();
    if (robot::CanTap("page/next")) {
      co_await Tap("page/next");
    } else if (board.ReadyToFire() && !Commondata::ShootBallIsMove) {
      const Vec2 pocket = screen().ToScreen(Space::kWorld, board.flight.GetShooterPosition());
      // The pull goes 120 units from the pocket, away from where the shot should fly.
      co_await Stroke(pocket, pocket - Direction(BestAngle(board)) * 120.0f);
    }
  }

  Routine Tap(const char* button) {
    co_await WaitFor(button);
    co_await Seconds(0.4f);
    // The place is read after the pause, in case the button was still moving when it could first
    // be tapped. It must still be shown then, as the result is dereferenced.
    const Vec2 place = screen().PlaceOf(*robot::Shown(button));
    co_await Stroke(place, place);
  }

  Routine WaitFor(const char* button) {
    Await(button);
    while (!robot::CanTap(button)) co_await NextFrame();
  }

  /// Each part of it waits until the game has felt it.
  Routine Stroke(Vec2 from, Vec2 to) {
    hand_(TouchPhase::kBegan, from);
    while (!input().touch()) co_await NextFrame();
    // The mouse is sent to whole pixels, so the pointer may never match the point exactly, hence
    // the margin of 4 in the next wait.
    hand_(TouchPhase::kMoved, to);
    while (glm::distance(input().pointer(), to) > 4) co_await NextFrame();
    hand_(TouchPhase::kEnded, to);
    while (input().touch()) co_await NextFrame();
  }

  // Starts a new time limit whenever the thing awaited changes. The old timer is cancelled first,
  // so at most one is pending and an earlier wait cannot end a later one.
  void Await(const std::string& what) {
    if (std::exchange(awaited, what) == what) return;
    Cancel(giving_up_);
    giving_up_ = Invoke(120, [] { engine().Quit(); });
  }

  Hand hand_;
  Timer giving_up_;
};

class FirstJourney : public testing::Test {
 protected:
  // Plays the journey in an engine of its own, which is gone on return, leaving only what was
  // saved in the folder.
  void Travel(bool headless, const Hand& hand) {
    ResetGameState();
    Engine engine({.headless = headless, .width = 480, .height = 800, .data_dir = folder_.path()});
    StartGame({});
    const auto& player = scene().kept_root().AddChild("player").Add<NewPlayer>(hand);
    engine.Run();

    // A fatal failure only leaves this function, so the tests wrap the call to stop there too.
    ASSERT_TRUE(player.arrived) << "waited in vain for " << player.awaited;
    EXPECT_EQ(robot::TextOf("PlayPanel/heading"), "Level 2");
    // Copied out because the game state is reset before the comparison.
    stars_ = Commondata::current_game_star;
  }

  void ExpectProgressAfterRestart() {
    ResetGameState();
    const Engine engine({.data_dir = folder_.path()});
    StartGame({});
    robot::TapWhenReady("start");
    robot::Run(1);

    // Without a star the table below would supply 0 coins for a level that was never won.
    ASSERT_GT(stars_, 0);
    const int starting_coins_and_daily_reward = 110;
    // Indexed by stars: three of them make 110 + 50 = 160 coins.
    const int coins_by_stars[] = {0, 20, 30, 50};
    EXPECT_EQ(GameDataManager::Instance()->getLevelStar(1), stars_);
    EXPECT_EQ(robot::TextOf("coins/count"),
              std::to_string(starting_coins_and_daily_reward + coins_by_stars[stars_]));
    EXPECT_EQ(robot::TextOf("hearts/count"), "5");
    // After a game on the device's calendar, this may be another day.
    if (robot::Shown("DailyRewardPanel")) robot::Tap("DailyRewardPanel/close");
    robot::TapWhenReady("Map/2");
    EXPECT_EQ(robot::TextOf("PlayPanel/heading"), "Level 2");
  }

  // Shared by both engines of a test, which is how progress passes from one to the other.
  TempDir folder_;
  int stars_ = 0;
};

TEST_F(FirstJourney, LeadsFromTheTitleToLevelTwoAndIsRemembered) {
  ASSERT_NO_FATAL_FAILURE(Travel(true, Finger));
  ExpectProgressAfterRestart();
}

TEST_F(FirstJourney, CanBeMadeWithTheMouseInAWindow) {
  // Made before the engine, whose window opens on it, and kept until the test ends.
  const VirtualDisplay display(480, 800);
  ASSERT_NO_FATAL_FAILURE(Travel(false, Mouse));
  ExpectProgressAfterRestart();
}

}  // namespace

}  // namespace tavrinel
