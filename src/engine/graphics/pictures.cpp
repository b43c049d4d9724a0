#include "engine/graphics/pictures.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"

namespace tavrinel {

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
