/*
 * Tests the play-games, friends and reward-video panels on the map by pressing buttons by name and
 * reading the texts that appear. The fixture starts the game on a temporary data folder, and
 * Restart() does so again on the same folder, so progress survives while the sign-in has to be
 * repeated.
 */
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "scenes/menu_fixture.h"
#include "scenes/services/services.h"
#include "services/play_games/play_games.h"
#include "services/settings.h"
#include "support/paths.h"

namespace tavrinel {
namespace {

using robot::Shown;
using robot::TextOf;

class ServicesOnMap : public MenuFixture {
 protected:
  ServicesOnMap() { Restart(); }

  void Restart() {
    Launch({.data_dir = dir_.path()});
    StartServices();
    OpenMap();
  }

  // The engine belongs to the base fixture, which is destroyed after dir_, so it is ended here
  // while the folder still exists.
  void TearDown() override { engine_.reset(); }

  TempDir dir_;
};

TEST_F(ServicesOnMap, TheFirstPressSignsInAndTheSecondOpensTheProfile) {
  Use("Social/friends");
  EXPECT_FALSE(Shown("GoogleFriendPanel"));
  Use("sign_in");
  EXPECT_EQ(TextOf("Notice/text"), "Fox Cub");
  EXPECT_FALSE(Shown("GameCenterPanel"));
  Use("sign_in");
  EXPECT_EQ(TextOf("GameCenterPanel/name"), "Fox Cub");
  Use("GameCenterPanel/close");

  OpenMap();
  // The map must draw the signed-in player's own picture, so the search compares the picture as
  // well as the object's name.
  const PictureRef face = PlayGames::SignedIn()->local_user().picture;
  EXPECT_TRUE(scene().FindIf([&face](const Object& object) {
    return object.name == "face" && object.Get<Sprite>() && object.Get<Sprite>()->picture() == face;
  }));
}

TEST_F(ServicesOnMap, APassedLevelShowsOnBothScreensAlsoInTheNextRun) {
  Use("sign_in");
  PassForTheFirstTime(10, 3, /*next=*/false);
  OpenMap();
  EXPECT_TRUE(
      robot::RunUntil([] { return Shown("Notice") && TextOf("Notice/text") == "First Steps"; }));

  Restart();
  EXPECT_FALSE(PlayGames::SignedIn());
  // Ada has fewer levels than the player, 4 against 10, but more stars, 12 against 3, so the two
  // boards put different players first.
  settings().play_games.friends = {{.name = "Ada", .levels = 4, .stars = 12}};
  Use("sign_in");
  Use("sign_in");
  Use("achievements");
  EXPECT_EQ(TextOf("Achievements/count"), "1 of 28 unlocked");
  EXPECT_EQ(TextOf("Trail Finder/progress"), "10 / 30");
  EXPECT_EQ(Shown("Achievements/rows")->children().size(), 28U);
  robot::PressEscape();
  robot::Run(0.2f);

  Use("leaderboards");
  EXPECT_EQ(TextOf("place1/score"), "10");
  Use("Leaderboards/stars");
  EXPECT_EQ(TextOf("place1/name"), "Ada");
  EXPECT_EQ(TextOf("place2/score"), "3");
  Use("Leaderboards/close");
  EXPECT_TRUE(robot::CanTap("GameCenterPanel/close"));
}

TEST_F(ServicesOnMap, TheFriendsListIsFilledAfreshAtEachOpening) {
  Use("sign_in");
  // The second 2 would give 4 rows if an opening added to the rows of the one before.
  for (const std::size_t count : {0, 2, 2}) {
    settings().play_games.friends.assign(count, {.name = "Ada"});
    Use("Social/friends");
    EXPECT_EQ(Shown("GoogleFriendPanel/rows")->children().size(), count);
    EXPECT_EQ(TextOf("friendNumber"), std::to_string(count));
    EXPECT_EQ(Shown("GoogleFriendPanel/empty") != nullptr, count == 0);
    Use("GoogleFriendPanel/close");
  }
}

TEST_F(ServicesOnMap, TheHouseVideoPaysAtItsEndOrWhenItFailsButNotWhenSkipped) {
  // From 100 coins, a skipped video pays nothing, one watched to its end pays 20, and one that
  // fails to show pays 20 as well.
  const auto watch = [] {
    Use("Rewards/video");
    Use("VideoPanel/yes");
  };
  EXPECT_TRUE(Shown("Banner"));
  watch();
  Use("Video/skip");
  robot::Run(10);
  EXPECT_EQ(coins(), 100);

  watch();
  robot::Run(10);
  EXPECT_EQ(coins(), 120);

  settings().ads.failure_percent = 100;
  watch();
  EXPECT_FALSE(Shown("Video"));
  robot::Run(10);
  EXPECT_EQ(coins(), 140);
}

}  // namespace
}  // namespace tavrinel
