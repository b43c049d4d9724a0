#include "engine/graphics/pictures.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/net/web_request.h"

namespace tavrinel {
namespace {

/// As much as a download may bring.
constexpr std::size_t kLargestPictureFile = WebLimits{}.max_bytes;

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

/// The bytes of a regular file of at most `kLargestPictureFile`, or why there are none.
std::string ReadPictureBytes(const std::string& file, std::string& bytes) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const FileHandle handle{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat status {};
  if (handle.fd < 0 || fstat(handle.fd, &status) != 0) return "it cannot be read";
  if (!S_ISREG(status.st_mode)) return "it is no regular file";
  // Room for the file as it is, and more if it grows while it is read, up to one byte more than
  // the limit, which is enough to tell.
  constexpr std::size_t kMostRead = kLargestPictureFile + 1;
  const auto declared = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  bytes.resize(std::min(declared + 1, kMostRead));
  std::size_t length = 0;
  while (length < kMostRead) {
    if (length == bytes.size()) bytes.resize(std::min(2 * bytes.size(), kMostRead));
    const ssize_t got = read(handle.fd, bytes.data() + length, bytes.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return "it cannot be read";
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  if (length > kLargestPictureFile) {
    return fmt::format("it is larger than a download may be, {} bytes", kLargestPictureFile);
  }
  bytes.resize(length);
  return {};
}

}  // namespace

Vec2 Picture::size() const {
  if (size_) return *size_;
  std::array<char, 24> header{};
  std::ifstream(pictures().FileOf(path_, 2), std::ios::binary).read(header.data(), header.size());
  const std::optional<ImageSize> pixels = DeclaredSize({header.data(), header.size()});
  if (!pixels) {
    LogError("There is no picture {}", path_);
    return size_.emplace(0, 0);
  }
  const Vec2 size = Vec2(pixels->width, pixels->height) / 2.0f;
  if (!path_.starts_with("ui/")) return size_.emplace(size);
  // The file's size was rounded up to whole pixels.
  return size_.emplace(glm::max(glm::floor(size / kPlayUnitsPerInterfaceUnit + 0.05f), 1.0f));
}

PictureRef PictureOf(Image image) {
  auto picture = std::make_shared<Picture>();
  picture->size_.emplace(image.width, image.height);
  picture->pixels_ = std::make_shared<Image>(std::move(image));
  return picture;
}

PictureRef DecodePicture(std::string_view bytes) {
  std::optional<Image> image = DecodeImage(bytes);
  return image ? PictureOf(std::move(*image)) : nullptr;
}

PictureRef LoadPictureFile(const std::string& file) {
  if (file.empty()) return nullptr;
  std::string bytes;
  std::string refusal = ReadPictureBytes(file, bytes);
  PictureRef picture = refusal.empty() ? DecodePicture(bytes) : nullptr;
  if (refusal.empty() && !picture) refusal = "it holds no picture of at most 4096 pixels a side";
  if (!refusal.empty()) LogError("The picture {} is left out: {}", file, refusal);
  return picture;
}

const PictureRef& Pictures::Get(std::string_view path) {
  const auto found = pictures_.find(path);
  if (found != pictures_.end()) return found->second;
  auto picture = std::make_shared<Picture>();
  picture->path_ = path;
  return pictures_[std::string(path)] = std::move(picture);
}

std::vector<std::string> Pictures::available() const {
  const std::filesystem::path top = folder_ + "/1x";
  std::vector<std::string> paths;
  std::error_code none_there;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top, none_there)) {
    if (entry.path().extension() != ".png") continue;
    paths.push_back(entry.path().lexically_relative(top).replace_extension());
  }
  std::ranges::sort(paths);
  return paths;
}

std::vector<std::string> Pictures::requested() const {
  std::vector<std::string> paths;
  paths.reserve(pictures_.size());
  for (const auto& [path, picture] : pictures_) paths.push_back(path);
  return paths;
}

std::vector<std::string> Pictures::missing() const {
  std::vector<std::string> paths = requested();
  std::erase_if(paths, [&](const std::string& p) { return std::filesystem::exists(FileOf(p, 1)); });
  return paths;
}

std::string Pictures::FileOf(std::string_view path, int density) const {
  return folder_ + (density == 1 ? "/1x/" : "/2x/") + std::string(path) + ".png";
}

}  // namespace tavrinel
