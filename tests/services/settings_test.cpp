#include "services/settings.h"

#include <gmock/gmock.h>

#include "support/paths.h"

namespace tavrinel {
namespace {

TEST(Settings, TheShippedOnesNameNoServer) {
  const Settings shipped = LoadSettings(SourceDir() / "assets/settings.json");
  EXPECT_TRUE(shipped.ads.enabled);
  EXPECT_EQ(shipped.promotion.cross_promo_url + shipped.promotion.more_apps_url +
                shipped.promotion.icon_server_url,
            "");
}

TEST(Settings, WhatIsLeftOutKeepsItsDefault) {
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

TEST(Settings, AnErrorNamesThePlace) {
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
    EXPECT_THAT([&] { ParseSettings(bad.first); },
                testing::ThrowsMessage<SettingsError>(testing::HasSubstr(bad.second)));
  }
}

}  // namespace
}  // namespace tavrinel
