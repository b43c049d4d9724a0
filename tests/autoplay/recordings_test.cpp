#include "autoplay/recordings.h"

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

Recordings ShippedRecordings() { return ReadRecordings(ReadFile(RecordedWinsFile()).value_or("")); }

int Jobs() { return static_cast<int>(std::max(1U, std::thread::hardware_concurrency())); }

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
  for (const auto& [text, move] : cases) {
    EXPECT_EQ(ToText(move), text);
    EXPECT_EQ(ParseMove(text), move) << text;
  }
  EXPECT_EQ(ParseMoves("g,s,s20,90"),
            (std::vector<Move>{
                {.gift = true}, {.swap = true}, {.swap = true, .angle = 20}, {.angle = 90}}));

  // A replay must fire at exactly the angle of the game, to the last bit.
  for (float angle = G::shootingMinAngle; angle <= G::shootingMaxAngle; angle += 0.0137f) {
    const std::string text = ToText(Move{.angle = angle});
    ASSERT_EQ(ParseMove(text).angle, angle) << text;
  }

  for (const char* bad : {"", "x", "19.9", "160.01", "g90", "gs", "ss90", "90s", "s 90", " 90",
                          "1e2", "nan", "inf", "-90", "+90"}) {
    EXPECT_THROW(ParseMove(bad), std::runtime_error) << bad;
  }
  EXPECT_THROW(ParseMoves("90,,80"), std::runtime_error);
  EXPECT_THROW(ParseMoves("90,"), std::runtime_error);
}

TEST(Recordings, ReadBackAsTheyAreWrittenAndBadLinesAreNamed) {
  const Recordings recordings = {
      {3, {.level = 3, .seed = 18446744073709551615ULL, .moves = {{.angle = 90}}}},
      {12, {.level = 12, .seed = 2, .moves = {{.gift = true}, {.swap = true, .angle = 47.25f}}}},
  };
  const std::string text = WriteRecordings(recordings);
  EXPECT_THAT(text, HasSubstr("\n12 2 g,s47.25\n"));
  EXPECT_EQ(ReadRecordings(text), recordings);
  EXPECT_THAT(ReadRecordings("# nothing yet\n\n"), IsEmpty());

  const struct {
    const char* text;
    const char* complaint;
  } cases[] = {
      {"# a note\n0 1 90\n", "line 2"},
      {"501 1 90\n", "line 1"},
      {"3 -1 90\n", "line 1"},
      {"3 1\n", "line 1"},
      {"3 1 90 90\n", "line 1"},
      {"three 1 90\n", "line 1"},
      {"3 1 90,s300\n", "\"s300\" is not a move"},
      {"3 1 90\n4 1 90\n3 2 80\n", "line 3: its level is taken"},
  };
  for (const auto& [bad, complaint] : cases) {
    EXPECT_THAT([&] { ReadRecordings(bad); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)))
        << bad;
  }
}

class RecordWinsTest : public testing::Test {
 protected:
  void Write(int level, int shots, const std::string& grid) const {
    const std::string number = std::to_string(level);
    folder_.Write("leveldatashoot" + number + ".txt",
                  std::to_string(shots) + " shots\ntype 2\ngoal 11\n");
    folder_.Write("leveldata" + number + ".txt", grid);
  }

  TempDir folder_;
};

TEST_F(RecordWinsTest, AWinIsKeptAndALevelWithoutOneIsLeftOut) {
  Write(7, 20, "1 1 2 2 3 3 3 2 2 1 1\n1 2 2 1 3 3 1 2 2 1\n");
  Write(8, 1, "1 2 3 1 2 3 1 2 3 1 2\n");
  const Recording other{.level = 9, .seed = 4, .moves = {{.angle = 90}}};
  Recordings recordings = {{8, {.level = 8, .seed = 1, .moves = {{.angle = 90}}}}, {9, other}};
  const Batch batch{.levels = {8, 7}, .game = {.seed = 5, .levels_dir = folder_.path()}, .jobs = 2};

  EXPECT_THAT(RecordWins(batch, 3, recordings), ElementsAre(8));
  ASSERT_THAT(recordings, testing::SizeIs(2));
  EXPECT_EQ(recordings.at(9), other);
  const Recording won = recordings.at(7);
  EXPECT_EQ(won.seed, 5);
  ASSERT_THAT(won.moves, testing::SizeIs(testing::Gt(1)));

  // Replayed, it wins again; cut short, it does not.
  const GameOptions replay{.seed = won.seed, .moves = won.moves, .levels_dir = folder_.path()};
  EXPECT_EQ(PlayLevel(7, replay).ending, Ending::kWin);
  GameOptions cut = replay;
  cut.moves.pop_back();
  EXPECT_EQ(PlayLevel(7, cut).ending, Ending::kOpen);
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
    ASSERT_TRUE(std::ranges::any_of(original.moves, &Move::swap));

    std::vector<TraceLine> replayed;
    game.moves = original.moves;
    game.records.trace = [&replayed](const TraceLine& line) { replayed.push_back(line); };
    const Result replay = PlayLevel(level, game);
    EXPECT_EQ(ToJson(replay), ToJson(original));
    EXPECT_EQ(replay.moves, original.moves);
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
  EXPECT_EQ(missing, kNotYetWon) << "record them with autoplay --record, as "
                                 << RecordedWinsFile().filename() << " says";
}

TEST(RecordedWins, EveryRecordedGameIsWonAgain) {
  const Recordings recordings = ShippedRecordings();
  ASSERT_THAT(recordings, testing::Not(IsEmpty()));
  for (const auto& [level, game] : FailedReplays(recordings, Jobs())) {
    ADD_FAILURE() << "level " << level << " was not won again by its recorded game: " << game
                  << "\nIf the level or the rules were meant to change, record it again as "
                  << RecordedWinsFile().filename() << " says.";
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
