/*
 * Gives tests the source and build folders, fixed at compile time, and temporary folders for files
 * of their own.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tavrinel {

std::filesystem::path SourceDir() { return SOURCE_DIR; }

std::filesystem::path BinaryDir() { return BINARY_DIR; }

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavrinel-XXXXXX";
  // mkdtemp writes the real name over the X's, so it needs a buffer that it may change.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& content) const {
  std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace tavrinel
