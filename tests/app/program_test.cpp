// Starts the real program, as a player's shell would.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/paths.h"
#include "support/virtual_display.h"

namespace tavrinel {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each test gets a fresh folder, which holds its input files, the program's output and its saved
// data.
class Program : public testing::Test {
 protected:
  /// Runs it in the test's folder, with no display, and gives its exit status.
  int Run(const std::string& arguments) {
    // The display variables are removed even if the tests themselves run on a desktop. Data goes
    // to the test's folder, not the user's. A program that hangs is stopped after 60 seconds, and
    // timeout then exits with 124, which matches neither 0 nor 1.
    const std::string command = fmt::format(
        "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{0}' "
        "timeout 60 '{1}/bin/tavrinel' {2} >output 2>&1",
        dir_.path().string(), BinaryDir().string(), arguments);
    const int status = std::system(command.c_str());
    output_ = ReadFile(dir_.path() / "output").value_or("");
    // The system call returns a wait status, in which an exit with 1 reads as 256. The macro takes
    // the 1 out of it.
    return WEXITSTATUS(status);
  }

  void ExpectRefusal(const std::string& arguments, const std::string& reason) {
    EXPECT_EQ(Run(arguments), 1) << arguments;
    EXPECT_THAT(output_, HasSubstr(reason));
    // Both output streams land in one file, so a stray warning beside the reason would fail here.
    EXPECT_EQ(std::ranges::count(output_, '\n'), 1) << output_;
  }

  TempDir dir_;
  std::string output_;
};

TEST_F(Program, HelpNeedsNoDisplay) {
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_THAT(output_, HasSubstr("--levels-dir"));
}

TEST_F(Program, WhatStopsTheStartIsSaidInOneLine) {
  dir_.Write("broken.json", "{");
  dir_.Write("levels/leveldata7.txt", "1 2\n1 x\n");
  ExpectRefusal("", "display");
  ExpectRefusal("--colour", "--colour");
  ExpectRefusal("--level 501", "--level");
  ExpectRefusal("--seed many", "--seed");
  ExpectRefusal("--size 480", "WxH");
  ExpectRefusal("--size 0x800", "WxH");
  ExpectRefusal("--levels-dir nowhere", "nowhere");
  ExpectRefusal("--settings absent.json", "absent.json: cannot be read");
  ExpectRefusal("--settings broken.json", "broken.json: parse error at line 1");
  ExpectRefusal("--levels-dir levels --level 7", "leveldata7.txt:2:");

  // Holds the data folder that Run gives the program, as a running game would. The same empty
  // arguments were refused for want of a display above, so the folder is tried before the display.
  const DataFiles first_copy(dir_.path() / "tavrinel");
  ExpectRefusal("", "another copy of the game");
}

TEST_F(Program, ASettingsOrLevelFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
  const auto path = [&](const char* name) { return (dir_.path() / name).string(); };
  // Opening a pipe to read blocks until someone writes, so a program that simply opened it would
  // hang until the timeout.
  ASSERT_EQ(mkfifo(path("pipe.json").c_str(), 0600), 0);
  // The link leads to a device, so the file behind the link has to be judged.
  std::filesystem::create_symlink("/dev/null", path("device.json"));
  // 1048577 spaces, one byte more than 1 MiB.
  dir_.Write("spaces.json", std::string((std::size_t{1} << 20) + 1, ' '));
  dir_.Write("levels/leveldata7.txt", "1 2\n1\n");
  // The grid of level 7 is fine here, so the refusal can only come from its second file.
  ASSERT_EQ(mkfifo(path("levels/leveldatashoot7.txt").c_str(), 0600), 0);
  // A grid of one row, spaced out to the limit and to one byte over it.
  constexpr std::size_t kLevelLimit = std::size_t{64} << 10;
  for (const int level : {8, 9}) {
    std::string grid = "1 2";
    // With the newline added below, level 8 comes to 65536 bytes, exactly 64 KiB, and level 9 to
    // 65537.
    grid.resize(kLevelLimit - 1 + (level == 9 ? 1 : 0), ' ');
    dir_.Write(fmt::format("levels/leveldata{}.txt", level), grid + "\n");
  }

  ExpectRefusal("--settings pipe.json", "pipe.json: is no regular file");
  ExpectRefusal("--settings device.json", "device.json: is no regular file");
  ExpectRefusal("--settings spaces.json", "spaces.json: is larger than 1 MiB");
  ExpectRefusal("--levels-dir levels --level 7", "leveldatashoot7.txt: is no regular file");
  ExpectRefusal("--levels-dir levels --level 9", "leveldata9.txt: is larger than 64 KiB");
  // The scan goes on after a bad file, so one run names both of them.
  EXPECT_EQ(Run("--scan-levels --levels-dir levels"), 1);
  EXPECT_THAT(output_, HasSubstr("leveldatashoot7.txt: is no regular file"));
  EXPECT_THAT(output_, HasSubstr("leveldata9.txt: is larger than 64 KiB"));
  EXPECT_THAT(output_, Not(HasSubstr("leveldata8.txt"))) << "a file at the limit is read";
}

TEST_F(Program, TheScanReportsTheFirstNewCodeOfEachLevelAndFailsOnABadOne) {
  dir_.Write("levels/leveldata1.txt", "1 2");
  // Both codes were seen in level 1, so this level adds no line to the report.
  dir_.Write("levels/leveldata2.txt", "2 1");
  // Brings two new codes, of which only the first, 34, is reported.
  dir_.Write("levels/leveldata660.txt", "1\n- 34 35");
  EXPECT_EQ(Run("--scan-levels --levels-dir levels"), 0);
  EXPECT_THAT(output_, HasSubstr("LevelData == 1_1\n660_34\n"));

  dir_.Write("levels/leveldata3.txt", "x");
  EXPECT_EQ(Run("--scan-levels --levels-dir levels"), 1);
  EXPECT_THAT(output_, HasSubstr("leveldata3.txt:1:"));
}

TEST_F(Program, InARealWindowWithoutSoundTheMouseCollectsAGiftAndEscapeQuits) {
  const VirtualDisplay display(480, 800);
  // The script starts the game in the background and repeats its clicks until the coin count
  // appears in the database's log, as a click may come before its button is ready. Escape is
  // likewise repeated until the process is gone. The closing wait makes the game's exit status
  // that of the script.
  dir_.Write("player.sh", R"sh(
    "$1" --size 480x800 --data-dir data --fps >output 2>&1 &
    game=$!
    window=$(xdotool search --sync --name Tavrinel)
    click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.2; }
    until grep -aqs Viskel_count_coin_number data/progress.db-wal; do
      click 240 698  # the title's Play
      click 240 592  # the daily reward's Collect
    done
    xdotool windowfocus "$window"
    while kill -0 $game 2>/dev/null; do xdotool key Escape sleep 0.2; done
    wait $game
  )sh");
  // The timeout also bounds the script's loops, which would otherwise run on if the game never
  // reacted.
  const std::string command = fmt::format(
      "cd '{}' && SDL_AUDIODRIVER=none LSAN_OPTIONS=detect_leaks=0 timeout 120 bash player.sh "
      "'{}/bin/tavrinel'",
      dir_.path().string(), BinaryDir().string());
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir_.path() / "output").value_or("");
  // Read only after the game has ended, from the folder that the script gave it.
  EXPECT_EQ(Preferences(dir_.path() / "data").GetInt("Viskel_count_coin_number"), 110);
}

}  // namespace
}  // namespace tavrinel
