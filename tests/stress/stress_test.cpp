// The short forms of what bin/stress does.

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <set>

#include "autoplay/session.h"
#include "board/levels/level_format.h"
#include "board/pieces/fall_effect.h"
#include "board/play/bubble_manager.h"
#include "board/state/game_data_manager.h"
#include "board/state/stored_keys.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "stress/kills.h"
#include "stress/rampage.h"
#include "stress/watchdog.h"
#include "stress/wild_levels.h"
#include "support/paths.h"
#include "support/play_level.h"

namespace tavrinel::stress {
namespace {

/// The wild levels that each seed writes.
constexpr int kWildLevels = 120;
/// A game that the random player is still playing after so long, in game time, would go on for
/// ever.
constexpr double kLongestGame = 1200;

// Covers two ways for a game to go wrong: a failure that the result reports, and a game that
// reaches kLongestGame. The JSON in the message shows the whole result of the level at fault.
void ExpectToEnd(const autoplay::Result& result) {
  EXPECT_FALSE(result.failed()) << ToJson(result);
  EXPECT_LT(result.game_seconds, kLongestGame) << ToJson(result);
}

void ExpectRandomPlayToEnd(int level, const std::string& levels_dir) {
  ExpectToEnd(
      autoplay::PlayLevel(level, {.skill = autoplay::Skill::kRandom, .levels_dir = levels_dir}));
}

/// The wild levels of one game type, which the sanitizers take in shares this size.
class WildLevels : public testing::TestWithParam<GameType> {
 protected:
  /// Writes the wild levels of a seed and lists those of the game type, which have each kind of
  /// sub-board and none.
  std::vector<int> Write(std::uint64_t seed) const {
    // Writes all 120 levels whatever the game type, then reads each header back to pick out those
    // of this instance.
    WriteWildLevels(folder_.path(), kWildLevels, seed);
    std::vector<int> levels;
    std::set<int> add_types;
    for (int level = 1; level <= kWildLevels; ++level) {
      const std::string resource = HeaderResource(level);
      std::ifstream file(folder_.path() / (resource + ".txt"));
      const LevelHeader header =
          ParseLevelHeader(std::string(std::istreambuf_iterator<char>(file), {}), resource);
      if (header.game_type != GetParam()) continue;
      levels.push_back(level);
      add_types.insert(header.add_type);
    }
    // A std::set iterates in ascending order, so the kinds stand here by rising value. The match
    // is exact: a missing kind fails, and so does a fourth.
    EXPECT_THAT(add_types, testing::ElementsAre(kNoSubBoard, kRotatingSubBoards, kHungSubBoard));
    return levels;
  }

  std::string folder() const { return folder_.path(); }

 private:
  // GoogleTest builds a new fixture for each test, so no two tests share a folder.
  TempDir folder_;
};

TEST_P(WildLevels, EndUnderTheRandomPlayer) {
  for (const int level : Write(1)) ExpectRandomPlayToEnd(level, folder());
}

/// Notes the first cell of the classic board that holds a bubble which has left it or knows
/// another cell.
class StoreAudit : public Component {
 public:
  // Update dereferences this unchecked, so it has to be set before the first update, and the
  // string must outlive the updates.
  std::string* fault = nullptr;

 private:
  void Update() override {
    const BubbleManager& board = *BubbleManager::Find();
    for (const Index cell : board._grid.Occupied()) {
      // The first finding stands: once the string is filled, the remaining cells and later updates
      // are passed over.
      if (!fault->empty()) return;
      const Bubble& bubble = *board._grid.Get(cell);
      // The first condition that holds gives the reason, so a destroyed bubble that has also left
      // the store is reported as destroyed.
      const char* wrong = bubble.doomed()                                     ? "is destroyed"
                          : bubble.store() != &board._grid                    ? "has left the store"
                          : bubble.cell() != cell                             ? "knows another cell"
                          : bubble.object().parent() != &board.BubbleParent() ? "hangs elsewhere"
                          : bubble.object().Get<FallEffect>()                 ? "is falling"
                                                                              : nullptr;
      if (wrong) {
        *fault = fmt::format("type {} in {}, {} {} after {} s", static_cast<int>(bubble.type),
                             cell.row, cell.col, wrong, game_clock().now());
      }
    }
  }
};

TEST_P(WildLevels, LeaveNoCellToABubbleThatIsGoneOrThinksItIsElsewhere) {
  for (const int level : Write(2)) {
    SCOPED_TRACE(level);
    Ref<StoreAudit> audit;
    std::string fault;
    // The trace serves as a hook into the running game, and its line is ignored. A Ref turns false
    // once what it refers to is gone, so a new audit is attached if the old one went with its
    // board.
    const auto watch = [&](const autoplay::TraceLine& /*line*/) {
      if (audit) return;
      audit = BubbleManager::Find()->object().GetOrAdd<StoreAudit>();
      audit->fault = &fault;
    };
    ExpectToEnd(autoplay::PlayLevel(
        level,
        {.skill = autoplay::Skill::kRandom, .levels_dir = folder(), .records = {.trace = watch}}));
    EXPECT_EQ(fault, "");
  }
}

// Two tests for nine game types make 18 runs. GoogleTest takes letters, digits and underscores in
// these names, hence the number of the type.
INSTANTIATE_TEST_SUITE_P(EveryGameType, WildLevels,
                         testing::Values(kTimed, kTopRow, kRescue, kTurningMonster, kBears,
                                         kCeiling, kTurningEnergy, kLions, kDragons),
                         [](const testing::TestParamInfo<GameType>& type) {
                           return "Type" + std::to_string(static_cast<int>(type.param));
                         });

TEST(RandomPlayer, EndsTheShippedLevels) {
  for (int level = 1; level <= G::GameMaxLevel; level += 9) ExpectRandomPlayToEnd(level, "");
}

// Wins and losses are summed over six seeds, so one seed may lack either. Totals of zero fail,
// since the run would then have passed without reaching that ending.
TEST(Monkey, FindsNoFaultInWinsLossesOrMenus) {
  int wins = 0;
  int losses = 0;
  for (int seed = 1; seed <= 6; ++seed) {
    const Rampage rampage = RunRampage(seed, {.minutes = 20, .draw = seed == 1});
    EXPECT_EQ(rampage.fault, "") << ToJson(rampage);
    wins += rampage.wins;
    losses += rampage.losses;
  }
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
}

using WatchdogTest = PlayLevelTest;

TEST_F(WatchdogTest, NoticesEachKindOfFault) {
  const std::function<void()> faults[] = {
      [] { prefs().SetInt(keys::kHearts, 6); },
      [] { GameDataManager::Instance()->AddCoinNumber(-101); },
      [] { GameDataManager::Instance()->setLevelStar(1, 1); },
      [] { LogError("a fault made by the test"); },
      [] { board().scroll.ball_is_move = false; },
  };
  for (const auto& fault : faults) {
    NewGame();
    Open({.rows = {"1 2 3"}});
    // Two stars first, so that the third entry, which sets one star, lowers the count.
    GameDataManager::Instance()->setLevelStar(1, 2);
    Watchdog watchdog;
    // The comma drops what Check returns and yields false, so the watch lasts the full 70 seconds
    // unless Check throws. It has to stay quiet once before the fault is made.
    const auto watch = [&] { robot::RunUntil([&] { return watchdog.Check(), false; }, 70); };
    EXPECT_NO_THROW(watch());
    fault();
    EXPECT_THROW(watch(), std::runtime_error);
  }
}

TEST(Kills, LeaveTheStoreWithAllOfAChangeOrNone) {
  const TempDir folder;
  EXPECT_GT(RunKills(folder.path(), 20, 1).at_purchases, 0);
}

}  // namespace
}  // namespace tavrinel::stress
