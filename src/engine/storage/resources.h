#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tavrinel {

/// The built assets beside the running program's folder, whatever the working directory.
std::filesystem::path DefaultAssetsDir();

/// Finds what is shipped with the game.
class Resources {
 public:
  /// An empty `assets_dir` means the default one, and an empty `text_dir` its "levels".
  Resources(const std::filesystem::path& assets_dir, const std::filesystem::path& text_dir);

  const std::filesystem::path& assets_dir() const { return assets_dir_; }

  /// The text resource `name`, from the file `name`.txt; nothing when there is none. Throws
  /// `FileRefused` for one that is there but is no regular file, or is larger than any text of the
  /// game.
  std::optional<std::string> Text(const std::string& name) const;

  /// Stands a text, or its absence, in for a file: a way to play a level that is not on disk.
  void SetText(const std::string& name, std::optional<std::string> text) {
    stand_ins_[name] = std::move(text);
  }

 private:
  std::filesystem::path assets_dir_;
  std::filesystem::path text_dir_;
  std::map<std::string, std::optional<std::string>> stand_ins_;
};

Resources& resources();

}  // namespace tavrinel
