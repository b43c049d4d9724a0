#pragma once

#include <string>
#include <string_view>

namespace tavrinel {

/// A built sound file.
struct SoundClip {
  /// Empty when there is no such clip.
  std::string path;
  float seconds = 0;
  /// Compressed music, which is decoded as it plays.
  bool streamed = false;
};

/// Looks for `name`.wav or `name`.ogg in a folder and reads its length, but none of its samples.
SoundClip FindSoundClip(const std::string& folder, std::string_view name);

}  // namespace tavrinel
