/*
 * Reads the command line and runs one of four jobs: a gallery of pictures, the recording of wins,
 * the refresh of recorded results, or a plain batch of levels. The options write straight into
 * `batch`, `tour` and a few local strings, which are turned into levels, a skill and moves after
 * parsing. Recordings are read whole, changed in memory and written back. The exit code is 0 for
 * success, 1 when a job reports a level as not won, and 2 for an exception.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "autoplay/batch.h"
#include "autoplay/gallery.h"
#include "autoplay/recordings.h"
#include "engine/storage/files.h"

namespace {

using tavrinel::autoplay::Recordings;

Recordings ReadRecordingsFile(const std::string& file) {
  // A file that does not exist yet counts as empty, so a first recording can create it. One that
  // exists but cannot be read is an error, or the later write would replace its lines.
  if (!std::filesystem::exists(file)) return {};
  const std::optional<std::string> text = tavrinel::ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file);
  return tavrinel::autoplay::ReadRecordings(*text);
}

void WriteRecordingsFile(const Recordings& recordings, const std::string& file) {
  std::ofstream stream(file);
  // The flush brings write errors out here; left to the stream's destructor, they would go
  // unnoticed.
  if (!(stream << tavrinel::autoplay::WriteRecordings(recordings)).flush())
    throw std::runtime_error("cannot write " + file);
}

/// Records the batch's levels in the file, keeping the other levels' lines; false if a level
/// was not won.
bool Record(const tavrinel::autoplay::Batch& batch, int tries, const std::string& file) {
  Recordings recordings = ReadRecordingsFile(file);
  const std::vector<int> lost = RecordWins(batch, tries, recordings, stdout);
  // Written even if some levels were lost, so that the wins of a long run are kept.
  WriteRecordingsFile(recordings, file);
  if (!lost.empty()) std::fprintf(stderr, "autoplay: %zu levels were not won\n", lost.size());
  return lost.empty();
}

/// Gives the batch's lines of the file the results of a replay of their moves; false if one
/// of them is not won again.
bool Refresh(const tavrinel::autoplay::Batch& batch, const std::string& file) {
  Recordings recordings = ReadRecordingsFile(file);
  const std::vector<int> lost = RefreshResults(batch, recordings, stdout);
  WriteRecordingsFile(recordings, file);
  return lost.empty();
}

}  // namespace

// The function-level try also covers the setting up of the options and the reading of files.
int main(int argc, char** argv) try {
  using namespace tavrinel;
  using namespace tavrinel::autoplay;
  // Serves twice: its keys are the names that `--player` accepts, and after parsing it gives the
  // skill for the name.
  const std::map<std::string, Skill> skills{
      {"skilled", Skill::kSkilled}, {"casual", Skill::kCasual}, {"random", Skill::kRandom}};

  Batch batch;
  std::string levels = "1";
  std::string player = "skilled";
  CLI::App app("Plays levels by touch, without a window, and prints a line of JSON for each.");
  app.add_option("--levels", levels, "Numbers and ranges, such as 1-20,35")->capture_default_str();
  app.add_option("--player", player, "Who plays")
      ->check(CLI::IsMember(skills))
      ->capture_default_str();
  app.add_option("--seed", batch.game.seed, "One seed gives one game")->capture_default_str();
  app.add_option("--jobs", batch.jobs, "Levels played at a time")->check(CLI::Range(1, 256));
  app.add_option("--levels-dir", batch.game.levels_dir,
                 "Level files to play in place of the game's")
      ->check(CLI::ExistingDirectory);
  std::vector<std::string> moves;
  CLI::Option* scripted =
      app.add_option("--angles", moves,
                     "Make exactly these moves and stop: angles such as 90,75.5, s before an "
                     "angle to swap first (s75.5), g to take a tutorial's gift")
          ->delimiter(',')
          ->check(CLI::Validator(
              [](const std::string& move) {
                // A validator answers with an empty string for good input and with a message
                // otherwise, so the exception of `ParseMove` is turned into its text. Since the
                // comma is a delimiter, each move is checked by itself.
                try {
                  ParseMove(move);
                  return std::string();
                } catch (const std::runtime_error& error) {
                  return std::string(error.what());
                }
              },
              "MOVE"));
  CLI::Option* tracing =
      app.add_flag("--trace", batch.trace, "Print the state before the first shot and after each");
  CLI::Option* photographing =
      app.add_option("--screenshots", batch.game.records.screenshots,
                     "Folder for a frame of each level's start, middle and end");
  std::string record;
  int tries = 20;
  // The pointers to options are kept only to tie options together: recording chooses its own moves
  // and seeds, so it refuses a script, a trace and screenshots.
  CLI::Option* recording =
      app.add_option("--record", record,
                     "File of won games to replay, in which to record a win of each level, "
                     "trying seeds from --seed on; the levels that are not won are left out")
          ->excludes(scripted, tracing, photographing);
  std::string refresh;
  app.add_option("--refresh", refresh,
                 "File of won games to replay, whose lines of --levels take the score, stars "
                 "and shots of a replay of their own moves; how they change is printed")
      ->check(CLI::ExistingFile)
      ->excludes(scripted, tracing, photographing, recording);
  app.add_option("--tries", tries, "Seeds on which to try for a win")
      ->check(CLI::Range(1, 1000))
      ->capture_default_str()
      ->needs(recording);
  std::string gallery;
  TourOptions tour;
  // A pair lets one option take both numbers, split at the "x". It starts with the tour's own
  // size, which therefore holds when `--size` is not given.
  auto size = std::pair(tour.width, tour.height);
  CLI::Option* touring =
      app.add_option("--gallery", gallery, "Folder for a picture of every screen, panel and piece");
  app.add_option("--size", size, "The gallery's pixels, such as 1080x1920")
      ->delimiter('x')
      ->check(CLI::Range(120, 8192))
      ->needs(touring);
  app.add_option("--hour", tour.hour, "The gallery's hour of the day")
      ->check(CLI::Range(0, 23))
      ->needs(touring);
  // Returns from `main` by itself after `--help` or a bad option. The variables bound above hold
  // their defaults until this line.
  CLI11_PARSE(app, argc, argv);

  // The gallery comes first and returns, so the options for levels and players have no effect on
  // it.
  if (!gallery.empty()) {
    std::tie(tour.width, tour.height) = size;
    SaveGallery(gallery, tour);
    return 0;
  }

  batch.levels = ParseLevels(levels);
  batch.game.skill = skills.at(player);
  // The moves are parsed again here because the validator only checked them and kept the strings.
  for (const std::string& move : moves) batch.game.moves.push_back(ParseMove(move));
  if (!record.empty()) return Record(batch, tries, record) ? 0 : 1;
  if (!refresh.empty()) return Refresh(batch, refresh) ? 0 : 1;
  return PlayBatch(batch, stdout) ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "autoplay: %s\n", error.what());
  return 2;
}
