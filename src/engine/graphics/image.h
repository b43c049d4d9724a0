#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel {

/// A colour whose red, green and blue are already multiplied by its opacity, so that filtering
/// leaves no dark fringe.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// Pixels in rows from the top left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int image_width, int image_height)
      : width(image_width),
        height(image_height),
        pixels(static_cast<std::size_t>(image_width) * image_height) {}

  Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct ImageSize {
  int width = 0;
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};

/// The size that the start of a PNG or JPEG file declares.
std::optional<ImageSize> DeclaredSize(std::string_view bytes);

/// Reads a PNG or JPEG file's bytes, refusing one of over 4096 pixels a side before decoding it.
std::optional<Image> DecodeImage(std::string_view bytes);
/// Reads one of the game's own picture files.
std::optional<Image> LoadImage(const std::string& file);

/// The image at half its size.
Image Halved(const Image& image);
/// The image halved until it has no more than `largest_side` pixels a side.
Image HalvedToFit(Image image, int largest_side);

/// The bytes of a JPEG file of the image over white; empty on failure.
std::string EncodeJpeg(const Image& image);
/// Writes an opaque image, and throws if it cannot.
void SavePng(const Image& image, const std::string& file);

/// Draws the present frame at the screen's pixel size, with or without a window.
Image CaptureFrame();

}  // namespace tavrinel
