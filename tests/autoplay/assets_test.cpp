// Plays through the whole game, and compares what it asked for with what there is.

#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <set>

#include "autoplay/gallery_visit.h"
#include "autoplay/session.h"
#include "board/state/g.h"
#include "engine/audio/audio.h"
#include "engine/graphics/image.h"
#include "engine/graphics/pictures.h"
#include "engine/motion/clip_player.h"
#include "engine/robot/robot.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"

namespace tavrinel::autoplay {
namespace {

using Names = std::set<std::string>;

/// One kind of asset.
struct Ledger {
  Names present;
  Names asked_for;
};

void Note(Names& names, const auto& more) { names.insert(more.begin(), more.end()); }

/// Those of `names` that `others` lacks, in one line.
std::string Lacking(const Names& names, const Names& others) {
  std::string line;
  for (const std::string& name : names) line += others.contains(name) ? "" : name + " ";
  return line;
}

/// Poses the scene as drawing would, which is when clips look for their parts and pictures.
class Onlooker : public Component {
 public:
  explicit Onlooker(Ledger& animations) : animations_(animations) {}

 private:
  static constexpr int kFramesBetweenLooks = 8;

  void Update() override {
    if (++frames_ % kFramesBetweenLooks != 0) return;
    scene().BeforeDraw();
    for (const ClipPlayer* player : FindComponents<ClipPlayer>()) {
      Note(animations_.present, player->names());
      if (!player->current().empty()) animations_.asked_for.emplace(player->current());
    }
  }

  Ledger& animations_;
  int frames_ = 0;
};

// An unknown template, animation or animated part throws, and so fails the tour itself.
TEST(Assets, TheGameHasAllThatItAsksForAndNothingElse) {
  Ledger art, clips, templates, animations;
  for (const auto& file : std::filesystem::directory_iterator(DefaultAssetsDir() / "audio")) {
    clips.present.insert(file.path().stem());
  }
  TourOptions tour{
      .at_start = [&] { scene().kept_root().AddChild("onlooker").Add<Onlooker>(animations); },
      .at_end =
          [&] {
            if (art.present.empty()) Note(art.present, pictures().available());
            Note(art.asked_for, pictures().requested());
            Note(clips.asked_for, std::views::keys(audio().requests()));
            Note(templates.present, scene().template_paths());
            Note(templates.asked_for, scene().used_templates());
          }};
  TourEverything(tour);
  tour.hour = 23;
  TourPlayPanels(tour);
  {
    // Only drawing shows what lies beside the game in a wide window.
    const Visit visit(tour, {}, WithoutAds());
    robot::Resize(640, 360);
    CaptureFrame();
  }

  // What only a mistake or a lucky shot brings out takes more games, from all over the map.
  const std::array kinds{&art, &clips, &templates, &animations};
  const auto all_used = [](const Ledger* kind) {
    return std::ranges::includes(kind->asked_for, kind->present);
  };
  for (int game = 0; game < 3 * G::GameMaxLevel && !std::ranges::all_of(kinds, all_used); ++game) {
    const int level = game * 137 % G::GameMaxLevel + 1;
    const Visit visit(tour, {.levels_passed = level - 1}, WithoutAds(), level);
    robot::RunFrames(1);
    PlayOpenLevel(*MakePlayer(game % 7 == 0 ? Skill::kRandom : Skill::kCasual, game));
  }

  for (const Ledger* kind : kinds) {
    EXPECT_FALSE(kind->present.empty());
    EXPECT_EQ(Lacking(kind->asked_for, kind->present), "") << "are missing";
    EXPECT_EQ(Lacking(kind->present, kind->asked_for), "") << "are never used";
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
