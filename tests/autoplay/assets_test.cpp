// Plays through the whole game, and compares what it asked for with what there is.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <set>

#include "autoplay/gallery_visit.h"
#include "engine/audio/audio.h"
#include "engine/graphics/pictures.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "autoplay/session.h"
#include "board/state/g.h"
#include "engine/robot/robot.h"
#include "engine/graphics/image.h"

namespace tavrinel::autoplay {
namespace {

using Names = std::set<std::string>;

/// One kind of asset.
struct Ledger {
  Names present;
  Names asked_for;
};

void Note(Names& names, const auto& more) { names.insert(more.begin(), more.end()); }

Names Without(Names names, const Names& others) {
  std::erase_if(names, [&others](const std::string& name) { return others.contains(name); });
  return names;
}

/// Poses the scene as drawing would, which is when clips look for their parts and pictures.
class Onlooker : public Component {
 public:
  explicit Onlooker(Ledger& animations) : animations_(animations) {}

 private:
  static constexpr int kFramesBetweenLooks = 6;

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
  // Clumsier hands, for what the game does about mistakes.
  for (int level = 10; level <= G::GameMaxLevel; level += 2) {
    const Visit visit(tour, {.levels_passed = level - 1}, WithoutAds(), level);
    robot::RunFrames(1);
    PlayOpenLevel(*MakePlayer(level % 20 == 0 ? Skill::kRandom : Skill::kCasual, level));
  }
  tour.hour = 23;
  TourPlayPanels(tour);
  {
    // Only drawing shows what lies beside the game in a wide window.
    const Visit visit(tour, {}, WithoutAds());
    robot::Resize(640, 360);
    CaptureFrame();
  }

  for (const Ledger& kind : {art, clips, templates, animations}) {
    EXPECT_THAT(kind.present, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(fmt::format("{}", fmt::join(Without(kind.asked_for, kind.present), " ")), "") << "missing";
    EXPECT_EQ(fmt::format("{}", fmt::join(Without(kind.present, kind.asked_for), " ")), "") << "unused";
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
