#include <CLI/CLI.hpp>

#include "autoplay/batch.h"
#include "autoplay/gallery.h"
#include "board/state/g.h"

int main(int argc, char** argv) try {
  using namespace tavrinel;
  using namespace tavrinel::autoplay;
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
  app.add_option("--angles", batch.game.angles,
                 "Fire exactly these angles, such as 90,75.5, and stop")
      ->delimiter(',')
      ->check(CLI::Range(G::shootingMinAngle, G::shootingMaxAngle));
  app.add_flag("--trace", batch.trace, "Print the state before the first shot and after each");
  app.add_option("--screenshots", batch.game.records.screenshots,
                 "Folder for a frame of each level's start, middle and end");
  std::string gallery;
  TourOptions tour;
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
  CLI11_PARSE(app, argc, argv);

  if (!gallery.empty()) {
    std::tie(tour.width, tour.height) = size;
    SaveGallery(gallery, tour);
    return 0;
  }

  batch.levels = ParseLevels(levels);
  batch.game.skill = skills.at(player);
  return PlayBatch(batch, stdout) ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "autoplay: %s\n", error.what());
  return 2;
}
