/*
 * Tests how settings are read from JSON, either from a text, with a folder given for relative
 * paths, or from a file, whose own folder then serves. The tests go from the shipped file to the
 * defaults of absent keys, a file with its keys filled in, and errors that name the place. A value
 * of the wrong type ends in a SettingsError and not in a default.
 */
#include "services/settings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <tuple>

#include "support/paths.h"

namespace tavrinel {
namespace {

TEST(Settings, TheShippedOnesNameNoServer) {
  const Settings shipped = LoadSettings(SourceDir() / "assets/settings.json");
  EXPECT_TRUE(shipped.ads.enabled);
  // The joined text is empty only if all three addresses are, so one comparison covers them.
  EXPECT_EQ(shipped.promotion.cross_promo_url + shipped.promotion.more_apps_url +
                shipped.promotion.icon_server_url,
            "");
}

TEST(Settings, WhatIsLeftOutKeepsItsDefault) {
  // The unknown key is ignored, and an absent one, such as the player name, keeps the value of a
  // default Settings. The relative picture ada.png is joined to the folder given as the second
  // argument, /etc/game.
  const Settings read = ParseSettings(R"({"ads": {"enabled": false}, "unknown": 1,
      "more_games": [{"name": "Kites", "url": "https://example.org/kites"}],
      "play_games": {"friends": [{"name": "Ada", "stars": 40, "picture": "ada.png"}]}})",
                                      "/etc/game");
  EXPECT_FALSE(read.ads.enabled);
  EXPECT_EQ(read.more_game_url.at(0).url, "https://example.org/kites");
  EXPECT_EQ(read.play_games.friends.at(0).stars, 40);
  EXPECT_EQ(read.play_games.friends.at(0).picture, "/etc/game/ada.png");
  EXPECT_EQ(read.play_games.player_name, Settings().play_games.player_name);
}

TEST(Settings, EveryKeyOfAFileIsRead) {
  std::string achievements;
  // Each id is followed by a comma, and the last comma is removed because JSON allows none before
  // the closing bracket. The ids are numbered from award-0, so the checks on the first and the
  // last reveal a shifted or shortened list.
  for (int i = 0; i < kAchievementCount; ++i) achievements += fmt::format(R"("award-{}",)", i);
  achievements.pop_back();
  const TempDir folder;
  const std::filesystem::path file = folder.Write("game/settings.json", R"({
    "ads": {"enabled": false, "banner_id": "pub-1/0000000001", "interstitial_id": "pub-1/0000000002",
            "video_game_id": "123456", "test_devices": ["SIMULATOR", "0123456789abcdef"],
            "failure_percent": 25},
    "play_games": {"player_name": "Ada",
                   "friends": [{"name": "Bo", "levels": 12, "stars": 30, "picture": "bo.png"}],
                   "achievement_ids": [)" + achievements + R"(],
                   "leaderboard_ids": ["levels", "stars"]},
    "promotion": {"cross_promo_url": "https://example.org/full.json",
                  "more_apps_url": "https://example.org/more.json",
                  "icon_server_url": "https://example.org/icons",
                  "apps": [{"name": "Kites", "pkg": "org.example.kites", "icon": "kites.png"}]},
    "more_games": [{"name": "Owls", "url": "https://example.org/owls"}],
    "recommended_app": {"name": "Moles", "url": "https://example.org/moles"},
    "store_page": "market://details?id=delvora.tavrinel"})");
  const Settings read = LoadSettings(file);
  // The file lies in a subfolder, so bo.png and kites.png must resolve against the folder of the
  // file and not against the one above it.
  const std::filesystem::path game = folder.path() / "game";

  EXPECT_FALSE(read.ads.enabled);
  EXPECT_EQ(read.ads.banner_id, "pub-1/0000000001");
  EXPECT_EQ(read.ads.interstitial_id, "pub-1/0000000002");
  EXPECT_EQ(read.ads.video_game_id, "123456");
  EXPECT_THAT(read.ads.test_devices, testing::ElementsAre("SIMULATOR", "0123456789abcdef"));
  EXPECT_EQ(read.ads.failure_percent, 25);

  EXPECT_EQ(read.play_games.player_name, "Ada");
  ASSERT_EQ(read.play_games.friends.size(), 1U);
  const Settings::Friend& bo = read.play_games.friends[0];
  EXPECT_EQ(std::tie(bo.name, bo.levels, bo.stars), std::tuple("Bo", 12, 30));
  EXPECT_EQ(bo.picture, game / "bo.png");
  EXPECT_EQ(read.play_games.achievement_ids.front(), "award-0");
  EXPECT_EQ(read.play_games.achievement_ids.back(), fmt::format("award-{}", kAchievementCount - 1));
  EXPECT_THAT(read.play_games.leaderboard_ids, testing::ElementsAre("levels", "stars"));

  EXPECT_EQ(read.promotion.cross_promo_url, "https://example.org/full.json");
  EXPECT_EQ(read.promotion.more_apps_url, "https://example.org/more.json");
  EXPECT_EQ(read.promotion.icon_server_url, "https://example.org/icons");
  ASSERT_EQ(read.promotion.apps.size(), 1U);
  const Settings::App& kites = read.promotion.apps[0];
  EXPECT_EQ(std::tie(kites.name, kites.pkg), std::tuple("Kites", "org.example.kites"));
  EXPECT_EQ(kites.icon, game / "kites.png");

  ASSERT_EQ(read.more_game_url.size(), 1U);
  EXPECT_EQ(read.more_game_url[0].name, "Owls");
  EXPECT_EQ(read.more_game_url[0].url, "https://example.org/owls");
  EXPECT_EQ(read.recommended_app.name, "Moles");
  EXPECT_EQ(read.recommended_app.url, "https://example.org/moles");
  EXPECT_EQ(read.store_page, "market://details?id=delvora.tavrinel");
}

TEST(Settings, AnErrorNamesThePlace) {
  // Each text is paired with a part of the message it must cause. The 100,000 nested brackets must
  // be reported like the plain [] and not exhaust the stack. A null does not count as leaving the
  // key out, and 99999999999 does not fit a 32-bit int. Friends are counted from 0, so friends[1]
  // is the second one, which has no name.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"ads\": }", "line 2"},
      {"[]", "the text must be an object"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "the text must be an object"},
      {R"({"ads": null})", "ads must be an object"},
      {R"({"ads": {"enabled": "no"}})", "ads.enabled must be true or false"},
      {R"({"ads": {"failure_percent": 99999999999}})", "must be a whole number"},
      {R"({"play_games": {"friends": [{"name": "A"}, {}]}})",
       "play_games.friends[1].name must be a string"},
      {R"({"play_games": {"leaderboard_ids": ["a", "a"]}})", "2 different ids"}};
  for (const auto& bad : cases) {
    // The matcher calls the lambda itself to catch the exception, and it looks for the text
    // anywhere in the message, so the wording around it may change.
    EXPECT_THAT([&] { ParseSettings(bad.first); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr(bad.second)));
  }
}

}  // namespace
}  // namespace tavrinel
