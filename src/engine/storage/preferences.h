#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tavrinel {

class PreferenceStore;

/// Integers and strings by key, kept between runs. Reads come from memory, and the engine saves
/// each frame's changes together: all of them, or none.
class Preferences {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// The store's file in the data folder. Its companions' names begin with this too.
  static constexpr std::string_view kFileName = "progress.db";

  /// Opens the store in `folder`; with an empty one the values live in memory only.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  const Values& values() const { return values_; }
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  /// The stored integer; `fallback` when there is none or it does not parse.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);

  /// Writes what is not saved yet in one transaction. What fails stays unsaved, and goes again
  /// with the next save whether or not anything else changes.
  void Save();
  /// The last save of a run, which waits longer for a store that another program holds.
  void SaveBeforeExit();

 private:
  Values values_;
  Values unsaved_;
  std::unique_ptr<PreferenceStore> store_;
};

Preferences& prefs();

}  // namespace tavrinel
