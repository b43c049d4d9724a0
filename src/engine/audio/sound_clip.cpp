/*
 * Finds a clip's file and works out its length from a few header fields, without decoding any
 * sound. A field that cannot be found reads as 0, which gives a length of 0 seconds.
 */
#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace tavrinel {
namespace {

constexpr std::streamoff kHeaderBytes = 128;
constexpr std::streamoff kLargestOggPage = 65307;

std::string ReadBytes(std::ifstream& file, std::streamoff from, std::streamoff count) {
  std::string bytes(count, '\0');
  // A read that hits the end marks the stream as failed, and a failed stream would not seek.
  file.clear();
  file.seekg(from).read(bytes.data(), count);
  bytes.resize(file.gcount());
  return bytes;
}

/// The little-endian number `offset` bytes on from the last `marker`; 0 if there is none.
float NumberAfter(std::string_view bytes, std::string_view marker, std::size_t offset) {
  const std::size_t found = bytes.rfind(marker);
  if (found == std::string_view::npos || found + offset + 4 > bytes.size()) return 0;
  std::uint32_t number = 0;
  for (std::size_t i = 4; i-- > 0;) {
    number = number << 8 | static_cast<std::uint8_t>(bytes[found + offset + i]);
  }
  return static_cast<float>(number);
}

float WaveSeconds(std::ifstream& file) {
  const std::string header = ReadBytes(file, 0, kHeaderBytes);
  const float bytes_per_second = NumberAfter(header, "fmt ", 16);
  // 88200 bytes of data at 176400 bytes a second last 0.5 seconds.
  return bytes_per_second > 0 ? NumberAfter(header, "data", 4) / bytes_per_second : 0;
}

/// The last page of an Ogg file says how many frames the whole of it holds.
float VorbisSeconds(std::ifstream& file) {
  const std::streamoff size = file.seekg(0, std::ios::end).tellg();
  const float rate = NumberAfter(ReadBytes(file, 0, kHeaderBytes), "\x01vorbis", 12);
  // No page is longer than this, so the tail of an intact file holds the start of the last one.
  const std::string tail =
      ReadBytes(file, std::max<std::streamoff>(0, size - kLargestOggPage), kLargestOggPage);
  // Only the low four bytes of the frame count are read: 441000 frames at a rate of 44100 last 10
  // seconds.
  return rate > 0 ? NumberAfter(tail, "OggS", 6) / rate : 0;
}

}  // namespace

SoundClip FindSoundClip(const std::string& folder, std::string_view name) {
  const std::string stem = folder + '/' + std::string(name);
  if (std::ifstream file{stem + ".wav", std::ios::binary}) {
    return {.path = stem + ".wav", .seconds = WaveSeconds(file), .streamed = false};
  }
  if (std::ifstream file{stem + ".ogg", std::ios::binary}) {
    return {.path = stem + ".ogg", .seconds = VorbisSeconds(file), .streamed = true};
  }
  return {};
}

}  // namespace tavrinel
