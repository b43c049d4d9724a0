#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel {

inline constexpr int kAchievementCount = 28;
inline constexpr int kLeaderboardCount = 2;

/// The operator's ids and addresses. Whatever a settings file leaves out keeps the value here.
struct Settings {
  /// Another app, and the address of its store page.
  struct Link {
    std::string name;
    std::string url;
  };

  /// An app that the more-apps page lists until it has a descriptor.
  struct App {
    std::string name;
    std::string pkg;
    std::filesystem::path icon;
  };

  struct Friend {
    std::string name;
    int levels = 0;
    int stars = 0;
    std::filesystem::path picture;
  };

  struct Ads {
    bool enabled = true;
    std::string banner_id;
    std::string interstitial_id;
    std::string video_game_id;
    std::vector<std::string> test_devices;
    /// How many in a hundred loads and shows the house ads fail, to try the game against that.
    int failure_percent = 0;
  };

  struct PlayGames {
    std::string player_name = "Fox Cub";
    std::vector<Friend> friends;
    std::array<std::string, kAchievementCount> achievement_ids;
    std::array<std::string, kLeaderboardCount> leaderboard_ids;
  };

  struct Promotion {
    std::string cross_promo_url;
    std::string more_apps_url;
    std::string icon_server_url;
    std::vector<App> apps;
  };

  Settings();

  Ads ads;
  PlayGames play_games;
  Promotion promotion;
  /// The entries of the title's more-games panel.
  std::vector<Link> more_game_url;
  /// The app of the recommendation panel; there is none while its address is empty.
  Link recommended_app;
  /// The game's own page in the store, to which the rating prompt leads; there is no prompt while
  /// it is empty.
  std::string store_page;
};

/// A settings file cannot be read or is not valid.
struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Parses settings whose picture files are named from `folder`, or throws `SettingsError`.
Settings ParseSettings(std::string_view json, const std::filesystem::path& folder = {});

/// Reads a settings file, or throws a `SettingsError` that names it.
Settings LoadSettings(const std::filesystem::path& file);

/// The settings in force.
Settings& settings();

}  // namespace tavrinel
