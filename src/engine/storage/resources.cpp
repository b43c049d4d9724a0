#include "engine/storage/resources.h"

#include "engine/storage/files.h"

namespace tavrinel {

std::filesystem::path DefaultAssetsDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

Resources::Resources(const std::filesystem::path& assets_dir, const std::filesystem::path& text_dir)
    : assets_dir_(assets_dir.empty() ? DefaultAssetsDir() : assets_dir),
      text_dir_(text_dir.empty() ? assets_dir_ / "levels" : text_dir) {}

std::optional<std::string> Resources::Text(const std::string& name) const {
  const auto stand_in = stand_ins_.find(name);
  return stand_in != stand_ins_.end() ? stand_in->second : ReadFile(text_dir_ / (name + ".txt"));
}

}  // namespace tavrinel
