#pragma once

#include <filesystem>
#include <string>

namespace tavrinel {

/// The root of the checkout.
std::filesystem::path SourceDir();

/// The build folder, which holds bin/ and assets/.
std::filesystem::path BinaryDir();

/// A new empty folder that is deleted with this object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  /// Writes a file in the folder, with the folders that lead to it, and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tavrinel
