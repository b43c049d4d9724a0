/*
 * Reads files and keeps the game's saved data, either in a folder or, when the folder's path is
 * empty, in a map in memory. A folder is locked for as long as the `DataFiles` lives, which keeps
 * a second copy out. `Write` goes through a temporary file and a rename, and `IsUsableName` keeps
 * callers away from that file and from the preferences. `ReadLimitedFile` stands apart: it bounds
 * what it reads and answers with a reason when it refuses.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace tavrinel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinished = "unfinished.tmp";
constexpr std::size_t kLongestName = 255;

/// Closes a file when it goes.
struct FileHandle {
  explicit FileHandle(int descriptor) : fd(descriptor) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

std::string SizeText(std::size_t bytes) {
  // The largest unit that divides evenly: 2097152 gives "2 MiB", while 1536 leaves 512 and stays
  // "1536 bytes".
  if (bytes % (std::size_t{1} << 20) == 0) return fmt::format("{} MiB", bytes >> 20);
  if (bytes % (std::size_t{1} << 10) == 0) return fmt::format("{} KiB", bytes >> 10);
  return fmt::format("{} bytes", bytes);
}

}  // namespace

LimitedRead ReadLimitedFile(const fs::path& file, std::size_t limit) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const FileHandle handle{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat status {};
  // Asks the open descriptor, not the path, so the checks and the reads see the same file.
  if (handle.fd < 0 || fstat(handle.fd, &status) != 0) {
    return {.refusal = "cannot be read", .missing = handle.fd < 0 && errno == ENOENT};
  }
  if (!S_ISREG(status.st_mode)) return {.refusal = "is no regular file"};
  // Room for the file as it is, and more if it grows while it is read, up to one byte more than
  // the limit, which is enough to tell.
  const std::size_t most_read = limit + 1;
  const auto declared = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  // The extra byte lets the end show without growing: a 40-byte file gets 41, and a later read
  // returns 0. With a limit of 100, a 500-byte file gets 101 and is refused.
  std::string bytes(std::min(declared + 1, most_read), '\0');
  std::size_t length = 0;
  while (length < most_read) {
    if (length == bytes.size()) bytes.resize(std::min(2 * bytes.size(), most_read));
    const ssize_t got = read(handle.fd, bytes.data() + length, bytes.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {.refusal = "cannot be read"};
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  if (length > limit) return {.refusal = "is larger than " + SizeText(limit)};
  bytes.resize(length);
  return {.bytes = std::move(bytes)};
}

FileRefused::FileRefused(const fs::path& file, std::string_view refusal)
    : std::runtime_error(fmt::format("{}: {}", file.string(), refusal)) {}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // A directory can be opened on Linux, so it is ruled out here.
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

fs::path DefaultDataDir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative or empty value counts as unset.
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "tavrinel";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/tavrinel";
}

DataFiles::DataFiles(fs::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code error;
  fs::create_directories(folder_, error);
  // Without a folder there is no store to share: the game plays on without saving.
  if (!fs::is_directory(folder_, error)) return;
  // The lock is on the folder itself and ends with the process, so none is ever left behind.
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, as `close` may overwrite `errno`.
  const int failure = errno;
  if (lock_ >= 0) close(lock_);
  lock_ = -1;
  if (failure == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is already using " + folder_.string());
  }
  // A second copy could not be kept out, and would save over this one's progress.
  throw std::runtime_error(fmt::format("{} cannot be locked against a second copy of the game: {}",
                                       folder_.string(), std::strerror(failure)));
}

DataFiles::~DataFiles() {
  if (lock_ >= 0) close(lock_);
}

bool DataFiles::IsUsableName(std::string_view name) {
  // Taken as unsigned, the bytes of UTF-8 letters beyond ASCII are 128 or more; as a signed `char`
  // they would pass for control characters.
  const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
  if (std::ranges::any_of(name, forbidden)) return false;

  // Some file systems ignore case.
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Both constants have to be lower case for this to match. The prefix test also refuses longer
  // names that begin with the preferences file's.
  return !lower.starts_with(Preferences::kFileName) && lower != kUnfinished;
}

bool DataFiles::Exists(const std::string& name) const {
  // No name check is needed, as `Write` lets only usable names into the map.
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
  // Closing flushes, so a full disk shows in the stream's state before the rename; until then the
  // old file is untouched.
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
  // With a folder the map stays empty, so `erase` gives 0 and the file goes.
  if (in_memory_.erase(name) == 0) fs::remove(folder_ / name, error);
}

}  // namespace tavrinel
