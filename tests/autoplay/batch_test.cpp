/*
 * Checks playing many levels in worker processes, from the text that names the levels to the lines
 * that come out. The fixture writes small levels, runs a batch into a file and reads each line
 * back as JSON. The tests on RunForked go one layer down, with tasks that fail, crash or leak.
 * Throughout, results must come in the order asked for, however many jobs share the work, and one
 * bad task must not cost the others theirs.
 */
#include "autoplay/batch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>

#include "autoplay/workers.h"
#include "engine/storage/files.h"
#include "support/paths.h"

namespace tavrinel::autoplay {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class BatchTest : public testing::Test {
 protected:
  // Keeps the batch's verdict in sound_ and returns its output. A line that is no JSON throws and
  // so fails the test.
  std::vector<json> Play(const Batch& batch) {
    const std::filesystem::path file = folder_.path() / "output";
    std::FILE* out = std::fopen(file.c_str(), "w");
    sound_ = PlayBatch(batch, out);
    // Closing flushes what is still buffered, so it must come before the file is read.
    std::fclose(out);
    std::istringstream text(ReadFile(file).value_or(""));
    std::vector<json> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
    return lines;
  }

  /// Options for playing the levels that `Write` has made.
  GameOptions OwnLevels() const { return {.levels_dir = folder_.path()}; }

  // Only the grid varies: each level made here has the same shots, type and goal.
  void Write(const std::string& level, const std::string& grid) const {
    folder_.Write("leveldatashoot" + level + ".txt", "20 shots\ntype 2\ngoal 11\n");
    folder_.Write("leveldata" + level + ".txt", grid);
  }

  TempDir folder_;
  bool sound_ = false;
};

TEST(ParseLevels, ReadsRangesAndListsAndNothingElse) {
  // The order is kept as written, not sorted, and a range includes both ends.
  EXPECT_THAT(ParseLevels("7,2-4,500"), ElementsAre(7, 2, 3, 4, 500));
  for (const char* bad : {"", "0", "501", "4-2", "1,", "-3", "1-2-3", "one"}) {
    EXPECT_THROW(ParseLevels(bad), std::runtime_error) << bad;
  }
}

TEST_F(BatchTest, OneSeedGivesOneOutputHoweverTheLevelsAreSharedOut) {
  for (const Skill skill : {Skill::kSkilled, Skill::kCasual, Skill::kRandom}) {
    // Level 1 stands first and last, so a repeated level has to give its lines twice.
    Batch batch{.levels = ParseLevels("1,5,8,10,18,20,50,79,90,241,1"),
                .game = {.skill = skill},
                .trace = true};
    const std::vector<json> alone = Play(batch);
    EXPECT_TRUE(sound_);
    // One job for each of the eleven entries.
    batch.jobs = 11;
    EXPECT_EQ(Play(batch), alone);
    batch.game.seed = 2;
    // Shows that the seed matters at all. Otherwise the equality above would prove little.
    EXPECT_NE(Play(batch), alone);
  }
}

TEST_F(BatchTest, GivenAnglesAreFiredAndTraced) {
  Write("7", "1 - - - - 31 - - - - 1\n");
  Batch batch{.levels = {7}, .game = OwnLevels(), .trace = true};
  batch.game.moves = {{.angle = 89.5f}, {.angle = 90}};
  const std::vector<json> lines = Play(batch);

  EXPECT_TRUE(sound_);
  // The position before any shot, one line for each of the two shots, and the result.
  ASSERT_EQ(lines.size(), 4);
  // One of the 20 shots is already taken off here, before anything is fired.
  EXPECT_EQ(lines[0], R"({"shot":0, "angle":0, "fired":0, "score":0, "shots_left":19, "goal":0,
                          "grid":[[1,0,0,0,0,31,0,0,0,0,1]]})"_json);
  // The ball comes to rest in the sixth cell of a new row, which has ten cells where the first has
  // eleven.
  EXPECT_EQ(lines[1], R"({"shot":1, "angle":89.5, "fired":1, "score":0, "shots_left":18, "goal":8,
                          "grid":[[1,0,0,0,0,31,0,0,0,0,1], [0,0,0,0,0,1,0,0,0,0]]})"_json);
  EXPECT_EQ(lines[2]["shot"], 2);
  // The given angles ran out with the level neither won nor lost.
  EXPECT_EQ(lines[3]["result"], "open");
  EXPECT_EQ(lines[3]["shots"], 2);
}

TEST_F(BatchTest, ABadLevelIsAnErrorAndTheRestArePlayedAndPhotographed) {
  Write("6", "1 1 x\n");
  Write("7", "1 1 1 1 1 1 1 1 1 1 1\n");
  // Level 6 cannot be read and level 9 has no files. The good level comes last, so it is reached
  // only if the batch goes on.
  Batch batch{.levels = {6, 9, 7}, .game = OwnLevels()};
  batch.game.records.screenshots = folder_.path() / "frames";
  const std::vector<json> lines = Play(batch);

  EXPECT_FALSE(sound_);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0]["result"], "error");
  EXPECT_THAT(lines[0]["message"], HasSubstr("leveldata6.txt:1"));
  EXPECT_THAT(lines[1]["message"], HasSubstr("missing"));
  EXPECT_EQ(lines[2]["result"], "win");
  for (const std::string moment : {"start", "middle", "end"}) {
    EXPECT_TRUE(exists(folder_.path() / ("frames/level007_" + moment + ".png"))) << moment;
  }
}

TEST(RunForked, ACrashCostsOnlyItsOwnTask) {
  const auto task = [](int index, std::FILE* out) {
    // Task 1 leaves a line unfinished, which must be dropped from its output while the whole line
    // before it stays.
    std::fprintf(out, index == 1 ? "task %d\nhalf a li" : "task %d\n", index);
    // A killed process never flushes its buffers, so without this even the whole line would be
    // lost.
    std::fflush(out);
    if (index == 1) std::raise(SIGKILL);
    // Task 2 fails without crashing, so its end has neither success nor a crash text.
    return index != 2;
  };
  // With three jobs tasks may finish out of turn, yet their ends must be reported by index.
  for (const int jobs : {1, 3}) {
    std::vector<std::string> ends;
    RunForked(4, jobs, task, [&](int /*index*/, const TaskEnd& end) {
      ends.push_back(end.output + (end.succeeded ? "fine" : end.crash));
    });
    EXPECT_THAT(ends,
                ElementsAre("task 0\nfine", "task 1\ncrashed: Killed", "task 2\n", "task 3\nfine"));
  }
}

TEST(RunForked, ALeakCostsOnlyItsOwnTask) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only the address sanitizer sees a leak";
#endif
  const auto task = [](int index, std::FILE* out) {
    std::fprintf(out, "task %d\n", index);
    if (index == 1) {
      // Volatile keeps the compiler from dropping the unused allocation. Clearing the pointer then
      // leaves nothing that refers to it, which makes it a leak.
      char* volatile lost = new char[64];
      lost[0] = 'x';
      lost = nullptr;
    }
    return true;
  };
  for (const int jobs : {1, 3}) {
    std::vector<std::string> ends;
    RunForked(4, jobs, task, [&](int /*index*/, const TaskEnd& end) {
      ends.push_back(end.output + (end.succeeded ? "fine" : end.crash));
    });
    EXPECT_THAT(
        ends, ElementsAre("task 0\nfine", "task 1\nleaked memory", "task 2\nfine", "task 3\nfine"));
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
