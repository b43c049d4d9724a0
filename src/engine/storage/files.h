#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tavrinel {

/// The whole content of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// The folder where the game keeps its files between runs, by the XDG convention.
std::filesystem::path DefaultDataDir();

/// The files of the game's data folder, each reached by a plain name.
class DataFiles {
 public:
  /// Makes the folder and claims it; throws `std::runtime_error` when another copy of the game has
  /// it. With an empty `folder` the files live in memory.
  explicit DataFiles(std::filesystem::path folder);
  DataFiles(const DataFiles&) = delete;
  DataFiles& operator=(const DataFiles&) = delete;
  ~DataFiles();

  /// Whether `name` is a plain file name, and none that the engine keeps for itself. Any other
  /// name never exists and cannot be written.
  static bool IsUsableName(std::string_view name);

  const std::filesystem::path& folder() const { return folder_; }
  bool Exists(const std::string& name) const;
  std::optional<std::string> Read(const std::string& name) const;
  /// Replaces a file in one step, so that it is never half written. A failure is logged.
  bool Write(const std::string& name, std::string_view content);
  void Delete(const std::string& name);

 private:
  std::filesystem::path folder_;
  int lock_ = -1;
  std::map<std::string, std::string> in_memory_;
};

DataFiles& data_files();

}  // namespace tavrinel
