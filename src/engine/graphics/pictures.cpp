#include "engine/graphics/pictures.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"

namespace tavrinel {
namespace {

/// As much as a download may bring.
constexpr std::size_t kLargestPictureFile = WebLimits{}.max_bytes;
/// A friend's face or an app's icon is drawn at under a hundred units, so a larger picture is
/// halved down to this many pixels a side when it is read, as a downloaded icon is.
constexpr int kLargestPictureFileSide = 256;

/// A picture read from a file, and what the file was like when it was read.
struct ReadPicture {
  std::weak_ptr<const Picture> picture;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};

  bool Matches(const struct stat& status) const {
    return status.st_dev == device && status.st_ino == inode && status.st_size == size &&
           status.st_mtim.tv_sec == modified.tv_sec && status.st_mtim.tv_nsec == modified.tv_nsec;
  }
};

PictureRef ReadPictureFile(const std::string& file) {
  const LimitedRead read = ReadLimitedFile(file, kLargestPictureFile);
  if (!read.bytes) {
    LogError("The picture {} is left out: it {}", file, read.refusal);
    return nullptr;
  }
  std::optional<Image> image = DecodeImage(*read.bytes);
  if (!image) {
    LogError("The picture {} is left out: it holds no picture of at most 4096 pixels a side", file);
    return nullptr;
  }
  return PictureOf(HalvedToFit(*std::move(image), kLargestPictureFileSide));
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
  // One file is read once while its picture is in use, however many friends name it.
  static std::mutex guard;
  static std::map<std::string, ReadPicture, std::less<>> read;
  const std::scoped_lock lock(guard);
  struct stat status {};
  const bool regular = stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
  const auto known = read.find(file);
  if (regular && known != read.end() && known->second.Matches(status)) {
    if (PictureRef picture = known->second.picture.lock()) return picture;
  }
  PictureRef picture = ReadPictureFile(file);
  if (picture && regular) {
    read[file] = {picture, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
  }
  std::erase_if(read, [](const auto& entry) { return entry.second.picture.expired(); });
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
