/*
 * Turns a JSON file into `Settings`, starting from the defaults so that the file need name only
 * what differs. `LoadSettings` reads the bytes up to a size limit and hands them to
 * `ParseSettings`, where `SettingsReader` descends through the values with one `Read` overload for
 * each kind of field. A JSON error becomes a `SettingsError`, to which `LoadSettings` adds the
 * file's name. Neither function touches the settings in force; they return a new object.
 */
#include "services/settings.h"

#include <fmt/core.h>

#include <set>

#include "board/state/reset.h"
#include "engine/storage/files.h"
#include "services/json_value.h"

namespace tavrinel {
namespace {

/// The shipped file holds under 2 KB, and each friend added to it about a hundred bytes.
constexpr std::size_t kLargestSettingsFile = std::size_t{1} << 20;

Settings settings_in_force;
// This must stay below the settings it refers to, as the objects of one file are constructed in
// the order of their declaration.
const ResetWithGame kReset(settings_in_force);

/// Reads each value that is there into its field, and leaves the other fields alone.
class SettingsReader {
 public:
  explicit SettingsReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The type of the field picks the `Read` overload. A new kind of field needs only an overload of
  // its own, placed anywhere in the class.
  template <class T>
  void Optional(const JsonValue& value, T& field) const {
    if (value.exists()) Read(value, field);
  }

 private:
  void Read(const JsonValue& value, bool& field) const { field = value.Bool(); }
  void Read(const JsonValue& value, int& field) const { field = value.Int(); }
  void Read(const JsonValue& value, std::string& field) const { field = value.String(); }
  void Read(const JsonValue& value, std::filesystem::path& field) const {
    // An absolute path replaces the folder instead of being added to it.
    field = folder_ / value.String();
  }

  template <class T>
  void Read(const JsonValue& value, std::vector<T>& list) const {
    // Entries are appended to what the list holds, which gives the file's list alone because the
    // lists start empty.
    for (const JsonValue& entry : value.List()) Read(entry, list.emplace_back());
  }

  template <std::size_t kCount>
  void Read(const JsonValue& value, std::array<std::string, kCount>& ids) const {
    std::vector<std::string> list;
    Read(value, list);
    // The set drops repeated ids, so two equal leaderboard ids leave a size of 1 and are refused.
    // Progress is stored and looked up by id, and equal ones would share it. A file that gives ids
    // must give all of them. `Fail` must not return, since a longer list would be moved past the
    // end of the array.
    if (list.size() != kCount || std::set(list.begin(), list.end()).size() != kCount) {
      value.Fail(fmt::format("a list of {} different ids", kCount));
    }
    std::ranges::move(list, ids.begin());
  }

  void Read(const JsonValue& value, Settings::Link& link) const {
    Read(value["name"], link.name);
    Read(value["url"], link.url);
  }

  void Read(const JsonValue& value, Settings::App& app) const {
    Read(value["name"], app.name);
    Read(value["pkg"], app.pkg);
    Optional(value["icon"], app.icon);
  }

  void Read(const JsonValue& value, Settings::Friend& person) const {
    Read(value["name"], person.name);
    Optional(value["levels"], person.levels);
    Optional(value["stars"], person.stars);
    Optional(value["picture"], person.picture);
  }

  void Read(const JsonValue& value, Settings::Ads& ads) const {
    Optional(value["enabled"], ads.enabled);
    Optional(value["banner_id"], ads.banner_id);
    Optional(value["interstitial_id"], ads.interstitial_id);
    Optional(value["video_game_id"], ads.video_game_id);
    Optional(value["test_devices"], ads.test_devices);
    Optional(value["failure_percent"], ads.failure_percent);
  }

  void Read(const JsonValue& value, Settings::PlayGames& games) const {
    Optional(value["player_name"], games.player_name);
    Optional(value["friends"], games.friends);
    Optional(value["achievement_ids"], games.achievement_ids);
    Optional(value["leaderboard_ids"], games.leaderboard_ids);
  }

  void Read(const JsonValue& value, Settings::Promotion& promotion) const {
    Optional(value["cross_promo_url"], promotion.cross_promo_url);
    Optional(value["more_apps_url"], promotion.more_apps_url);
    Optional(value["icon_server_url"], promotion.icon_server_url);
    Optional(value["apps"], promotion.apps);
  }

  void Read(const JsonValue& value, Settings& all) const {
    Optional(value["ads"], all.ads);
    Optional(value["play_games"], all.play_games);
    Optional(value["promotion"], all.promotion);
    Optional(value["more_games"], all.more_game_url);
    Optional(value["recommended_app"], all.recommended_app);
    Optional(value["store_page"], all.store_page);
  }

  std::filesystem::path folder_;
};

}  // namespace

// The number is padded to three digits, so index 7 gives tavrinel-award-007. The defaults differ
// from one another, as the reader demands of a file's ids.
Settings::Settings() {
  for (int i = 0; i < kAchievementCount; ++i) {
    play_games.achievement_ids[i] = fmt::format("tavrinel-award-{:03}", i);
  }
  play_games.leaderboard_ids = {"tavrinel-board-000", "tavrinel-board-001"};
}

Settings ParseSettings(std::string_view json, const std::filesystem::path& folder) {
  try {
    // The values go into a local object, so an error halfway leaves no half-read settings behind.
    Settings parsed;
    SettingsReader(folder).Optional(JsonValue::Parse(json), parsed);
    return parsed;
  } catch (const JsonError& error) {
    throw SettingsError(error.what());
  }
}

Settings LoadSettings(const std::filesystem::path& file) {
  try {
    const LimitedRead read = ReadLimitedFile(file, kLargestSettingsFile);
    // This is thrown inside the `try` so that the handler below adds the file's name to it as
    // well.
    if (!read.bytes) throw SettingsError(read.refusal);
    // A file conf/game.json that names the picture fox.png thus gets conf/fox.png.
    return ParseSettings(*read.bytes, file.parent_path());
  } catch (const SettingsError& error) {
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

Settings& settings() { return settings_in_force; }

}  // namespace tavrinel
