#include <filesystem>
#include <functional>

#include "board/state/game_data_manager.h"
#include "engine/scene/scene.h"
#include "support/paths.h"
#include "support/play_level.h"

namespace tavrinel {
namespace {

using robot::Shown;

/// A level won by its first shot with one star, which its spare shots raise to three.
const TestLevel kLevel{.rows = {"- - - - - 2 2"}, .type = kTopRow, .shots = 9, .goal = 11};

class KeptWin : public PlayLevelTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }

  /// What a kill leaves of the store: the files as the last whole frame saved them.
  static void CopyStore(const TempDir& from, const TempDir& to) {
    for (const auto& file : std::filesystem::directory_iterator(from.path())) {
      std::filesystem::copy(file.path(), to.path() / file.path().filename());
    }
  }

  /// Starts the game on a store and opens the map, as a player's next start does.
  void StartOn(const TempDir& store) {
    NewGame(EngineOptions{.data_dir = store.path().string()});
    scene().Load("MainMenuScene");
    robot::RunFrames(3);
    if (Shown("DailyRewardPanel")) robot::Tap("DailyRewardPanel/close");
    robot::Run(1.5f);
  }

  /// Such as "*-*" for the stars on a level's button.
  static std::string StarsOn(int level) {
    std::string stars;
    for (const char* star : {"/star1", "/star2", "/star3"}) {
      stars += Shown(std::to_string(level) + star) ? '*' : '-';
    }
    return stars;
  }

  static void ToTheDecision() {
    Fire(90);
    robot::RunUntil([] { return board().iswinorlose; });
  }
};

/// Plays the level on from the launcher, ready, up to a moment.
struct Moment {
  const char* name;
  std::function<void()> reach;
  /// The stars that the score has reached by then, or -1 before the win.
  int stars;
  /// The coins of a new player who passes the level then, and of one who had one star in it.
  int coins_first_pass, coins_replay;
};

TEST_F(KeptWin, AKillAtAnyMomentAfterTheWinKeepsItAndPaysItOnce) {
  const Moment moments[] = {
      {"the shot in flight", [] { Release(90), robot::RunFrames(2); }, -1, 100, 100},
      {"the decision", ToTheDecision, 1, 120, 100},
      {"the flash and the drop", [] { ToTheDecision(), robot::Run(3); }, 1, 120, 100},
      {"the spare shots in the pots", [] { ToTheDecision(), robot::Run(9); }, 3, 150, 130},
      {"the win panel",
       [] { ToTheDecision(), robot::TapWhenReady("planwin/next", 20), robot::RunFrames(1); }, 3,
       150, 130},
      {"the marker's walk",
       [] { ToTheDecision(), robot::TapWhenReady("planwin/next", 20), robot::Run(0.5f); }, 3, 150,
       130},
      {"after the walk",
       [] { ToTheDecision(), robot::TapWhenReady("planwin/next", 20), robot::Run(3); }, 3, 150,
       130},
  };
  const char* const buttons[] = {"---", "*--", "**-", "***"};
  for (const bool replay : {false, true}) {
    for (const Moment& moment : moments) {
      SCOPED_TRACE(testing::Message() << moment.name << (replay ? ", replay" : ", first pass"));
      const TempDir live;
      const TempDir left;
      NewGame(EngineOptions{.data_dir = live.path().string()});
      data().setLevelNumber(replay ? kLevel.number : kLevel.number - 1);
      if (replay) data().setLevelStar(kLevel.number, 1);
      Open(kLevel);
      moment.reach();
      CopyStore(live, left);

      const bool passed = replay || moment.stars >= 0;
      const int stars = std::max(moment.stars, replay ? 1 : 0);
      for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the next start" : "the start after it");
        StartOn(left);
        EXPECT_EQ(data().getLevelNumber(), passed ? kLevel.number : kLevel.number - 1);
        EXPECT_EQ(data().getLevelStar(kLevel.number), stars);
        EXPECT_EQ(data().getCoinCountNumber(),
                  replay ? moment.coins_replay : moment.coins_first_pass);
        EXPECT_EQ(data().getHeartNumber(), moment.stars >= 0 ? 5 : 4);
        EXPECT_EQ(StarsOn(kLevel.number), buttons[stars]);
        EXPECT_EQ(Commondata::level_number, passed ? kLevel.number + 1 : kLevel.number);
      }
    }
  }
}

}  // namespace
}  // namespace tavrinel
