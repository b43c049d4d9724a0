#include "engine/storage/resources.h"

#include "engine/storage/files.h"

namespace tavrinel {
namespace {

/// A level's file holds a few KB at most.
constexpr std::size_t kLargestText = std::size_t{64} << 10;

}  // namespace

std::filesystem::path DefaultAssetsDir() {
  // A program at /opt/game/bin/play gives /opt/game/assets.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

Resources::Resources(const std::filesystem::path& assets_dir, const std::filesystem::path& text_dir)
    : assets_dir_(assets_dir.empty() ? DefaultAssetsDir() : assets_dir),
      text_dir_(text_dir.empty() ? assets_dir_ / "levels" : text_dir) {}

std::optional<std::string> Resources::Text(const std::string& name) const {
  const auto stand_in = stand_ins_.find(name);
  if (stand_in != stand_ins_.end()) return stand_in->second;
  const std::filesystem::path file = text_dir_ / (name + ".txt");
  LimitedRead read = ReadLimitedFile(file, kLargestText);
  // A missing file is an ordinary answer, but a refused one throws.
  if (!read.bytes && !read.missing) throw FileRefused(file, read.refusal);
  return std::move(read.bytes);
}

}  // namespace tavrinel
