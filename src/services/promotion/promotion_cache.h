#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "board/state/stored_keys.h"
#include "engine/graphics/image.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/routine.h"
#include "services/promotion/descriptor.h"

namespace tavrinel {

/// A descriptor and its icons: their downloads, and their copies in the data folder. A download
/// that fails in any way is logged and changes nothing.
struct PromotionCache {
  const char* descriptor_file;
  /// The preference that holds the day of the year on which the descriptor was written.
  const char* day_key;
  /// What is added to an icon's name to make its file's name.
  const char* icon_suffix;
  /// A larger icon is shrunk before it is cached, so that reading it never costs a frame.
  int largest_icon_side;
  const char* log_prefix;

  std::filesystem::path GetSettingsFilePath() const;
  bool ConfigFileExists() const;
  /// The cached descriptor. One that does not parse counts as none.
  std::optional<MoreAppsDescriptor> Load() const;
  /// Caches a descriptor's text as that of today.
  void Store(const std::string& text) const;
  /// Whether the descriptor was written on another day than today, or on no day that is known.
  bool StoredOnAnotherDay() const;
  /// Fills `text` with the descriptor as it came from the server, unless the request fails.
  Routine Fetch(std::string url, std::optional<std::string>* text) const;

  /// The file of an icon; empty for a name that is not plain or that belongs to another file.
  std::string GetImagePath(const std::string& icon) const;
  bool HasIcon(const std::string& icon) const;
  /// The cached icon, or null. A file that holds no picture is dropped, to be downloaded again.
  PictureRef GetSprite(const std::string& icon) const;
  void DeleteIcon(const std::string& icon) const;
  /// Caches an icon as a JPEG picture, and says in `success` whether it did.
  Routine DownloadIcon(std::string icon, bool* success) const;

  /// The pixels in a file of the data folder, whatever its name says of their format.
  static std::optional<Image> LoadPNG(const std::string& file);
  static PictureRef SpriteFromTex2d(std::optional<Image> image);
};

inline constexpr PromotionCache kCrossPromoCache{"adsFull.json", keys::kCrossPromoDay, "", 768,
                                                 "CrossPromo: "};
inline constexpr PromotionCache kMoreAppsCache{"adsMore.json", keys::kMoreAppsDay, ".png", 256,
                                               "MoreAppsPage: "};

}  // namespace tavrinel
