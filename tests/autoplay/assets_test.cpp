// Plays through the whole game, and compares what it asked for with what there is.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ranges>
#include <set>

#include "autoplay/gallery.h"
#include "engine/audio/audio.h"
#include "engine/graphics/pictures.h"
#include "engine/motion/clip_player.h"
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
  tour.hour = 23;
  TourPlayPanels(tour);

  for (const Ledger& kind : {art, clips, templates, animations}) {
    EXPECT_THAT(kind.present, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(fmt::format("{}", fmt::join(Without(kind.asked_for, kind.present), " ")), "") << "missing";
    EXPECT_EQ(fmt::format("{}", fmt::join(Without(kind.present, kind.asked_for), " ")), "") << "unused";
  }
}

}  // namespace
}  // namespace tavrinel::autoplay
