#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavrinel {

struct Image;
struct Patch;

/// A picture of the game's art, or one made from downloaded bytes. Its pixels are read when it is
/// first drawn.
class Picture {
 public:
  /// Such as "ui/play/pause"; empty for one made from bytes.
  const std::string& path() const { return path_; }
  /// In the units it was drawn in (pixels for one made from bytes); zero if its file is missing.
  Vec2 size() const;

 private:
  friend class Pictures;
  friend class Atlas;
  friend std::shared_ptr<const Picture> PictureOf(Image image);

  std::string path_;
  std::shared_ptr<const Image> pixels_;  // only of one made from bytes
  mutable std::optional<Vec2> size_;

  /// The pixels at twice the play size, at the play size, and at each further half.
  struct Level {
    std::weak_ptr<Patch> patch;
    int times_wanted = 0;
  };
  mutable std::array<Level, 6> levels_;
};

using PictureRef = std::shared_ptr<const Picture>;

/// A picture of those pixels.
PictureRef PictureOf(Image image);

/// The picture in the bytes of a PNG or JPEG file; null if they hold none, or one of over 4096
/// pixels a side.
PictureRef DecodePicture(std::string_view bytes);

/// The picture in a file that the settings name, within the limits of a download: only a regular
/// file of at most `WebLimits{}.max_bytes` is read, so a pipe or a device can neither stall the
/// game nor fill its memory, and a picture of over 256 pixels a side is halved until it has no
/// more. A file is read once while its picture is in use, however often it is named. Null, and
/// logged, for any other; null for an empty path.
PictureRef LoadPictureFile(const std::string& file);

/// The game's art, by path.
class Pictures {
 public:
  explicit Pictures(std::string folder) : folder_(std::move(folder)) {}

  /// Never null; a picture whose file is missing is logged once and draws nothing.
  const PictureRef& Get(std::string_view path);

  /// Has every picture whose path starts with `prefix` read in the spare time of the coming frames,
  /// so that its first use does not stall. Costs nothing in headless play.
  void Preload(std::string_view prefix) { to_preload_.emplace(prefix); }
  /// Frees the pixels of pictures that have not been drawn lately.
  void UnloadUnused() { unload_wanted_ = true; }

  /// The paths of all picture files, of the pictures asked for, and of those among them that have
  /// no file.
  std::vector<std::string> available() const;
  std::vector<std::string> requested() const;
  std::vector<std::string> missing() const;

  /// The file of a picture at one or two pixels to a play unit.
  std::string FileOf(std::string_view path, int density) const;

 private:
  friend class Atlas;

  std::string folder_;
  std::map<std::string, PictureRef, std::less<>> pictures_;
  std::set<std::string, std::less<>> to_preload_;
  bool unload_wanted_ = false;
};

Pictures& pictures();

}  // namespace tavrinel
