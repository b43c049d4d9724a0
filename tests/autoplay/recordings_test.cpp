/*
 * Tests the text form of recorded games and the functions that make, replay and renew them. Moves
 * and recordings go to text and back and must come out equal, while malformed text has to throw.
 * RecordWins and RefreshResults both change the Recordings they are given and report to a stream,
 * so they run on small levels in a temporary folder. The last tests play shipped levels and replay
 * the shipped recordings, gathering the differences into one message.
 */
#include "autoplay/recordings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "board/state/g.h"
#include "engine/storage/files.h"
#include "support/paths.h"

namespace tavrinel::autoplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The levels that the skilled player has not won on any seed yet. They are left out of the file
/// until their tuning lets them be recorded.
const std::vector<int> kNotYetWon = {};

std::filesystem::path RecordedWinsFile() {
  return SourceDir() / "tests/autoplay/recorded_wins.txt";
}

// A file that cannot be read counts as empty text and gives no recordings. The test that replays
// them therefore asserts first that there are some, or it would pass without playing a game.
Recordings ShippedRecordings() { return ReadRecordings(ReadFile(RecordedWinsFile()).value_or("")); }

// hardware_concurrency may return 0 when the number is not known, and at least one worker is
// needed.
int Jobs() { return static_cast<int>(std::max(1U, std::thread::hardware_concurrency())); }

// A move is written as an optional "s" for a swap followed by the angle, or as "g" alone for a
// gift. The angle may be missing: "s75.5" swaps and fires, "s" only swaps. Both limits, 20 and
// 160, are still allowed.
TEST(Moves, ReadBackAsTheyAreWritten) {
  const struct {
    const char* text;
    Move move;
  } cases[] = {
      {"90", {.angle = 90}},
      {"s75.5", {.swap = true, .angle = 75.5f}},
      {"g", {.gift = true}},
      {"s", {.swap = true}},
      {"20", {.angle = G::shootingMinAngle}},
      {"160", {.angle = G::shootingMaxAngle}},
  };
  // Writing and reading are checked each against the fixed text. A mere round trip would also pass
  // if both sides were changed in the same way.
  for (const auto& [text, move] : cases) {
    EXPECT_EQ(ToText(move), text);
    EXPECT_EQ(ParseMove(text), move) << text;
  }
  EXPECT_EQ(ParseMoves("g,s,s20,90"),
            (std::vector<Move>{
                {.gift = true}, {.swap = true}, {.swap = true, .angle = 20}, {.angle = 90}}));

  // A replay must fire at exactly the angle of the game, to the last bit.
  for (float angle = G::shootingMinAngle; angle <= G::shootingMaxAngle; angle += 0.0137f) {
    // The step of 0.0137 has no exact binary form, so the sum runs through some ten thousand
    // angles with long fractions. The assertion stops at the first mismatch, which keeps a failure
    // readable.
    const std::string text = ToText(Move{.angle = angle});
    ASSERT_EQ(ParseMove(text).angle, angle) << text;
  }

  // Being a number within the limits is not enough. "1e2" would be 100 and "+90" would be 90, but
  // both are refused for their form, as are spaces and letters in the wrong place.
  for (const char* bad : {"", "x", "19.9", "160.01", "g90", "gs", "ss90", "90s", "s 90", " 90",
                          "1e2", "nan", "inf", "-90", "+90"}) {
    EXPECT_THROW(ParseMove(bad), std::runtime_error) << bad;
  }
  // An empty place between commas or after the last one is an error and is not skipped.
  EXPECT_THROW(ParseMoves("90,,80"), std::runtime_error);
  EXPECT_THROW(ParseMoves("90,"), std::runtime_error);
}

TEST(Recordings, ReadBackAsTheyAreWrittenAndBadLinesAreNamed) {
  // The first seed is the greatest unsigned 64-bit number, which would not survive a detour
  // through a signed or floating-point type. The second game has two moves but one shot, as a gift
  // fires nothing.
  const Recordings recordings = {
      {3,
       {.level = 3,
        .seed = 18446744073709551615ULL,
        .moves = {{.angle = 90}},
        .score = 0,
        .stars = 0,
        .shots = 1}},
      {12,
       {.level = 12,
        .seed = 2,
        .moves = {{.gift = true}, {.swap = true, .angle = 47.25f}},
        .score = 31250,
        .stars = 3,
        .shots = 1}},
  };
  const std::string text = WriteRecordings(recordings);
  // The fields come in the order level, seed, score, stars, shots, moves. The line breaks on both
  // sides make sure that this is a whole line of its own.
  EXPECT_THAT(text, HasSubstr("\n12 2 31250 3 1 g,s47.25\n"));
  EXPECT_EQ(ReadRecordings(text), recordings);
  EXPECT_THAT(ReadRecordings("# nothing yet\n\n"), IsEmpty());

  const struct {
    const char* text;
    const char* complaint;
  } cases[] = {
      {"# a note\n0 1 0 0 1 90\n", "line 2"},
      {"501 1 0 0 1 90\n", "line 1"},
      {"3 -1 0 0 1 90\n", "line 1"},
      {"3 1 0 0 1\n", "line 1"},
      {"3 1 0 0 1 90 90\n", "line 1"},
      {"three 1 0 0 1 90\n", "line 1"},
      {"3 1 -5 0 1 90\n", "line 1"},
      {"3 1 100 4 1 90\n", "line 1"},
      {"3 1 100 -1 1 90\n", "line 1"},
      {"3 1 100 1 -1 90\n", "line 1"},
      {"3 1 100 1 x 90\n", "line 1"},
      // A line without what its game came to would check nothing but the win.
      {"3 1 90\n", "line 1: it is not \"level seed score stars shots moves\""},
      {"3 1 0 0 1 90,s300\n", "\"s300\" is not a move"},
      {"3 1 0 0 1 90\n4 1 0 0 1 90\n3 2 0 0 1 80\n", "line 3: its level is taken"},
  };
  for (const auto& [bad, complaint] : cases) {
    EXPECT_THAT([&] { ReadRecordings(bad); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)))
        << bad;
  }
}

TEST(Recordings, AReplayIsToldApartByEachWayItDiffers) {
  // Neither side has moves here, and most results below leave the level out, because only the
  // ending, score, stars and shots are compared. They are told in that order, each with the new
  // value before the recorded one.
  const Recording recorded{.level = 12, .seed = 1, .score = 30800, .stars = 3, .shots = 11};
  const Result same{.level = 12, .ending = Ending::kWin, .stars = 3, .score = 30800, .shots = 11};
  const struct {
    Result replayed;
    const char* differences;
  } cases[] = {
      {same, ""},
      {{.ending = Ending::kWin, .stars = 2, .score = 31250, .shots = 11},
       "score 31250, recorded 30800; stars 2, recorded 3"},
      {{.ending = Ending::kWin, .stars = 3, .score = 30800, .shots = 10}, "shots 10, recorded 11"},
      {{.ending = Ending::kWin, .stars = 3, .score = 30801, .shots = 11},
       "score 30801, recorded 30800"},
      {{.ending = Ending::kLoss, .stars = 0, .score = 30800, .shots = 11},
       "lost, recorded a win; stars 0, recorded 3"},
      {{.ending = Ending::kOpen, .stars = 0, .score = 1000, .shots = 11},
       "still going after its moves, recorded a win; score 1000, recorded 30800; stars 0, "
       "recorded 3"},
      {{.ending = Ending::kStuck, .stars = 3, .score = 30800, .shots = 11},
       "stuck, recorded a win"},
      {{.ending = Ending::kError, .stars = 3, .score = 30800, .shots = 11, .message = "killed"},
       "failed (killed), recorded a win"},
  };
  for (const auto& [replayed, differences] : cases) {
    EXPECT_EQ(Differences(recorded, replayed), differences) << ToJson(replayed);
  }

  // The replay's result comes back from its worker as a line of JSON.
  for (const auto& [replayed, differences] : cases) {
    // A result is compared through its JSON, so this covers just what the JSON carries. The
    // message is looked at separately below; only the failed game has one, and the others must
    // read back with none.
    const Result read = ResultFromJson(ToJson(replayed));
    EXPECT_EQ(ToJson(read), ToJson(replayed));
    EXPECT_EQ(read.message, replayed.ending == Ending::kError ? replayed.message : "");
  }
  // The last text is well-formed JSON with plausible fields and is still refused, so parsing alone
  // does not decide.
  for (const char* bad : {"", "{}", "[1]",
                          R"({"level":1,"type":2,"result":"won","stars":3,)"
                          R"("score":5,"shots":1,"game_seconds":2})"}) {
    EXPECT_THROW(ResultFromJson(bad), std::runtime_error) << bad;
  }
}

// Gives each test its own folder for level files and a stream for the reports. A level is a pair
// of files, one with the shots, type and goal and one with the cells, and levels_dir must point at
// the folder for them to be found.
class RecordWinsTest : public testing::Test {
 protected:
  void Write(int level, int shots, const std::string& grid) const {
    const std::string number = std::to_string(level);
    folder_.Write("leveldatashoot" + number + ".txt",
                  std::to_string(shots) + " shots\ntype 2\ngoal 11\n");
    folder_.Write("leveldata" + number + ".txt", grid);
  }

  // The body of a destructor runs before the members are destroyed, so the file is closed while
  // its folder still exists.
  ~RecordWinsTest() override { std::fclose(out_); }

  /// What was told to `out_`.
  std::string Told() const {
    // The stream is still open for writing and buffers its text. Without the flush the file could
    // be read before the report has reached it.
    std::fflush(out_);
    return ReadFile(folder_.path() / "told").value_or("");
  }

  // Must stay declared before `out_`, which opens a file inside this folder as it is initialised.
  TempDir folder_;
  std::FILE* out_ = std::fopen((folder_.path() / "told").c_str(), "w");
};

TEST_F(RecordWinsTest, AWinIsKeptWithItsResultsAndALevelWithoutOneIsLeftOut) {
  // Level 7 has shots to spare. Level 8 has a single shot for eleven bubbles, no two neighbours
  // alike, so no seed can win it.
  Write(7, 20, "1 1 2 2 3 3 3 2 2 1 1\n1 2 2 1 3 3 1 2 2 1\n");
  Write(8, 1, "1 2 3 1 2 3 1 2 3 1 2\n");
  const Recording other{.level = 9, .seed = 4, .moves = {{.angle = 90}}};
  // All three levels have a line already, to show the three outcomes: 7 is replaced, 8 is dropped
  // because no win was found, and 9 is left untouched as it is not in the batch.
  Recordings recordings = {{7, {.level = 7, .seed = 1, .moves = {{.angle = 90}}, .score = 5}},
                           {8, {.level = 8, .seed = 1, .moves = {{.angle = 90}}}},
                           {9, other}};
  const Batch batch{.levels = {8, 7}, .game = {.seed = 5, .levels_dir = folder_.path()}, .jobs = 2};

  EXPECT_THAT(RecordWins(batch, 3, recordings, out_), ElementsAre(8));
  ASSERT_THAT(recordings, testing::SizeIs(2));
  EXPECT_EQ(recordings.at(9), other);
  const Recording won = recordings.at(7);
  EXPECT_EQ(won.seed, 5);
  // One move is cut off further down, and at least one has to be left to replay.
  ASSERT_THAT(won.moves, testing::SizeIs(testing::Gt(1)));

  // Replayed, it wins again with the results of its line; cut short, it does not.
  const GameOptions replay{.seed = won.seed, .moves = won.moves, .levels_dir = folder_.path()};
  const Result again = PlayLevel(7, replay);
  EXPECT_EQ(again.ending, Ending::kWin);
  EXPECT_EQ(Differences(won, again), "");
  EXPECT_GT(won.score, 0);
  // Only moves with an angle spend a shot; swaps and gifts are moves too but do not count.
  EXPECT_EQ(won.shots, std::ranges::count_if(
                           won.moves, [](const Move& move) { return move.angle.has_value(); }));
  GameOptions cut = replay;
  cut.moves.pop_back();
  // The last move is the winning one. Without it the replay ends neither won nor lost.
  EXPECT_EQ(PlayLevel(7, cut).ending, Ending::kOpen);

  // How the new line differs from the old one is told.
  EXPECT_EQ(Told(), fmt::format("level 7: score {}, recorded 5; stars {}, recorded 0; shots {}, "
                                "recorded 0\n",
                                won.score, won.stars, won.shots));
}

TEST_F(RecordWinsTest, ARefreshTakesTheResultsOfTheReplaysThatStillWinAndNamesTheOthers) {
  Write(7, 20, "1 1 2 2 3 3 3 2 2 1 1\n1 2 2 1 3 3 1 2 2 1\n");
  Recordings recordings;
  const Batch batch{.levels = {7}, .game = {.seed = 5, .levels_dir = folder_.path()}};
  // A real win is recorded first. The two altered recordings below are derived from it, so their
  // moves fit the level.
  ASSERT_THAT(RecordWins(batch, 3, recordings, out_), IsEmpty());
  const Recording won = recordings.at(7);
  ASSERT_THAT(won.moves, testing::SizeIs(testing::Gt(1)));

  // Level 5 plays the moves of 7 but the last one, which do not win it.
  Write(5, 20, "1 1 2 2 3 3 3 2 2 1 1\n1 2 2 1 3 3 1 2 2 1\n");
  // Level 5 has the same cells and shots as level 7, so the moves of 7 play alike there up to the
  // one that is missing.
  Recording cut = won;
  cut.level = 5;
  cut.moves.pop_back();
  Recording wrong = won;
  // Only the results are falsified, not the seed or the moves, so the replay still wins and shows
  // the true numbers. The shots stay right and are therefore missing from the differences expected
  // below.
  wrong.score += 300;
  wrong.stars -= 1;
  recordings = {{5, cut}, {7, wrong}};

  const std::map<int, Result> replays = Replay(recordings, 2, folder_.path());
  EXPECT_EQ(Differences(wrong, replays.at(7)),
            fmt::format("score {}, recorded {}; stars {}, recorded {}", won.score, wrong.score,
                        won.stars, wrong.stars));
  EXPECT_THAT(Differences(cut, replays.at(5)), testing::StartsWith("still going after its moves"));

  const Batch refresh{.levels = {7, 6, 5}, .game = batch.game, .jobs = 2};
  // Level 6 has no recording to replay and level 5 no longer wins, so both are returned, in the
  // order of the batch.
  EXPECT_THAT(RefreshResults(refresh, recordings, out_), ElementsAre(6, 5));
  // The replay's score and stars have taken the place of the false ones. The line of level 5 stays
  // just as it was, whereas RecordWins drops a level it cannot win.
  EXPECT_EQ(recordings.at(7), won);
  EXPECT_EQ(recordings.at(5), cut);
  EXPECT_THAT(recordings, testing::SizeIs(2));
  EXPECT_THAT(Told(), HasSubstr(fmt::format("level 7: {}\nlevel 5: still going",
                                            Differences(wrong, replays.at(7)))));
}

TEST(RecordedWins, AReplayPlaysTheGameThatWasRecorded) {
  // Swaps and a tutorial's gift, a turning monster, both kinds of sub-board, a timed level.
  for (const int level : {5, 10, 79, 90, 300}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    std::vector<TraceLine> played;
    GameOptions game{.seed = 3};
    game.records.trace = [&played](const TraceLine& line) { played.push_back(line); };
    const Result original = PlayLevel(level, game);
    ASSERT_EQ(original.ending, Ending::kWin);
    // Guards the test itself: each of these games must contain a swap, or the replay of swaps
    // would go unchecked.
    ASSERT_TRUE(std::ranges::any_of(original.moves, &Move::swap));

    std::vector<TraceLine> replayed;
    game.moves = original.moves;
    // A new trace function is needed, because the old one would append the replay's lines to
    // `played`. Each vector is held by reference and has to outlive its PlayLevel call.
    game.records.trace = [&replayed](const TraceLine& line) { replayed.push_back(line); };
    const Result replay = PlayLevel(level, game);
    EXPECT_EQ(ToJson(replay), ToJson(original));
    EXPECT_EQ(replay.moves, original.moves);
    // The sizes must agree before the loop below uses one index for both vectors.
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t shot = 0; shot < played.size(); ++shot) {
      ASSERT_EQ(ToJson(replayed[shot]), ToJson(played[shot])) << "shot " << shot;
    }
  }
}

TEST(RecordedWins, EveryLevelIsRecordedButThoseNotYetWon) {
  const Recordings recordings = ShippedRecordings();
  std::vector<int> missing;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    if (!recordings.contains(level)) missing.push_back(level);
  }
  // The lists must be equal, so this also fails when a level listed as not yet won has been
  // recorded. Its number then has to leave the list.
  EXPECT_EQ(missing, kNotYetWon) << "record them with autoplay --record, as "
                                 << RecordedWinsFile().filename() << " says";
}

TEST(RecordedWins, EveryRecordedGameIsWonAgainWithTheSameScoreStarsAndShots) {
  const Recordings recordings = ShippedRecordings();
  ASSERT_THAT(recordings, testing::Not(IsEmpty()));
  std::string differ;
  int count = 0;
  // No folder is passed here, unlike in the tests above, so the games run on the default levels.
  // Differences are collected over all games, and one run names every level that changed.
  for (const auto& [level, replayed] : Replay(recordings, Jobs())) {
    const std::string differences = Differences(recordings.at(level), replayed);
    if (differences.empty()) continue;
    differ += fmt::format("level {}: {}\n", level, differences);
    ++count;
  }
  EXPECT_EQ(count, 0) << differ << count << " of " << recordings.size()
                      << " recorded games did not end as their lines say. If play was meant to "
                         "change, give the lines the new results or record the levels again, as "
                      << RecordedWinsFile().filename() << " says, and read the differences.";
}

}  // namespace
}  // namespace tavrinel::autoplay
