#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = "unfinished.tmp";
constexpr std::size_t kLongestName = 255;

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

fs::path DefaultDataDir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "tavrinel";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/tavrinel";
}

DataFiles::DataFiles(fs::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  // The lock is on the folder itself and ends with the process, so none is ever left behind.
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw std::runtime_error("another copy of the game is already using " + folder_.string());
  }
}

DataFiles::~DataFiles() {
  if (lock_ >= 0) close(lock_);
}

bool DataFiles::IsUsableName(std::string_view name) {
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
  if (std::ranges::any_of(name, forbidden)) return false;

  // Some file systems ignore case.
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return !lower.starts_with(Preferences::kFileName) && lower != kUnfinished;
}

bool DataFiles::Exists(const std::string& name) const {
  if (folder_.empty()) return in_memory_.contains(name);
  std::error_code error;
  return IsUsableName(name) && fs::is_regular_file(folder_ / name, error);
}

std::optional<std::string> DataFiles::Read(const std::string& name) const {
  if (!Exists(name)) return std::nullopt;
  return folder_.empty() ? in_memory_.at(name) : ReadFile(folder_ / name);
}

bool DataFiles::Write(const std::string& name, std::string_view content) {
  if (!IsUsableName(name)) return false;
  if (folder_.empty()) {
    in_memory_[name] = content;
    return true;
  }
  const fs::path unfinished = folder_ / kUnfinished;
  std::ofstream file(unfinished, std::ios::binary);
  file << content;
  file.close();
  std::error_code error;
  if (file) fs::rename(unfinished, folder_ / name, error);
  if (file && !error) return true;

  LogError("Cannot write {}", (folder_ / name).string());
  fs::remove(unfinished, error);
  return false;
}

void DataFiles::Delete(const std::string& name) {
  if (!Exists(name)) return;
  std::error_code error;
  if (in_memory_.erase(name) == 0) fs::remove(folder_ / name, error);
}

}  // namespace tavrinel
