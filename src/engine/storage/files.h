#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrinel {

/// The whole content of a file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// What is read of a file that the player may name: its bytes, or why there are none.
struct LimitedRead {
  std::optional<std::string> bytes;
  /// Such as "is no regular file" or "is larger than 64 KiB"; "cannot be read" for a missing one.
  std::string refusal;
  bool missing = false;
};

/// Reads a regular file of at most `limit` bytes. Anything else is refused at once, without waiting
/// or reading on: a pipe, a device or a folder, or a file that is larger.
LimitedRead ReadLimitedFile(const std::filesystem::path& file, std::size_t limit);

/// A file that is there but is refused, as "leveldata13.txt: is no regular file".
class FileRefused : public std::runtime_error {
 public:
  FileRefused(const std::filesystem::path& file, std::string_view refusal);
};

/// The folder where the game keeps its files between runs, by the XDG convention.
std::filesystem::path DefaultDataDir();

/// The files of the game's data folder, each reached by a plain name.
class DataFiles {
 public:
  /// Makes the folder and claims it; throws `std::runtime_error` when another copy of the game has
  /// it, or when it cannot be claimed (a folder that may not be read, a file system without locks).
  /// With an empty `folder` the files live in memory.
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
