/*
 * Reads PNG and JPEG pictures into pixels multiplied by their opacity, shrinks them, and writes
 * them out again. `DecodeImage` checks the size that the header declares before a decoder makes
 * room for the pixels, while `LoadImage` hands its file straight to the picture library. Failed
 * reading gives no image, `EncodeJpeg` gives an empty string and `SavePng` throws.
 */
#include "engine/graphics/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/surface.h"

namespace tavrinel {
namespace {

constexpr int kGreatestSide = 4096;
constexpr int kJpegQuality = 90;

Image Premultiplied(Image image) {
  for (Pixel& p : image.pixels) {
    const auto scaled = [&](int value) {
      // Adding 127 rounds to the nearest: 101 at opacity 128 gives 13055 / 255 = 51, where plain
      // division would give 50.
      return static_cast<std::uint8_t>((value * p.a + 127) / 255);
    };
    if (p.a != 255) p = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
  }
  return image;
}

std::optional<Image> Premultiplied(Surface surface) {
  // This format has the byte order of `Pixel`, which the copy below relies on. If the conversion
  // fails, the next test catches the empty surface.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Image image(surface->w, surface->h);
  const auto* source = static_cast<const Pixel*>(surface->pixels);
  std::copy(source, source + image.pixels.size(), image.pixels.begin());
  return Premultiplied(std::move(image));
}

/// Reads a PNG file through the library's simple reader, which keeps its errors and warnings to
/// itself: the picture library's reader would print them on the standard error.
std::optional<Image> DecodePng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return std::nullopt;
  // Without a note of their gamma, deep pixels are read like any others: as sRGB.
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // The stride of 0 stands for rows without gaps, as `Image` keeps them. The colours arrive not
  // yet multiplied by opacity.
  if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return std::nullopt;
  }
  return Premultiplied(std::move(image));
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  // Without the cast, a byte from 0x80 up could be negative and set all the higher bits.
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<Uint8>(byte);
  return value;
}

/// Walks a JPEG file's segments to the one that starts the frame.
std::optional<ImageSize> JpegSize(std::string_view bytes) {
  // Starts behind the two opening bytes. The nine bytes asked for are the marker (2), length (2),
  // precision (1), height (2) and width (2).
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // The three codes left out lie in the range but do not start a frame.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      return ImageSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                       static_cast<int>(BigEndian(bytes, at + 5, 2))};
    }
    // A decoder reads no length after these, so it could be led to another frame than this walk.
    if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
    // A 0xff here is only filling, so the walk moves one byte. Otherwise the length counts its own
    // two bytes but not the marker's: a length of 16 moves it by 18.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> DeclaredSize(std::string_view bytes) {
  if (bytes.starts_with("\xff\xd8")) return JpegSize(bytes);
  // The length is tested before `substr`, which throws when it starts past the end.
  if (!bytes.starts_with("\x89PNG") || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  return ImageSize{static_cast<int>(BigEndian(bytes, 16, 4)),
                   static_cast<int>(BigEndian(bytes, 20, 4))};
}

std::optional<Image> DecodeImage(std::string_view bytes) {
  const std::optional<ImageSize> size = DeclaredSize(bytes);
  // A PNG side of 0x80000000 or more has become negative in the cast to `int`, so the lower bound
  // refuses it too.
  const auto sound = [](int side) { return side > 0 && side <= kGreatestSide; };
  if (!size || !sound(size->width) || !sound(size->height)) return std::nullopt;
  if (bytes[0] != '\xff') return DecodePng(bytes);
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  Surface surface = Surface(IMG_LoadJPG_RW(source));
  // The loader leaves the stream open, so it is closed here whether or not decoding worked.
  SDL_RWclose(source);
  return Premultiplied(std::move(surface));
}

std::optional<Image> LoadImage(const std::string& file) {
  return Premultiplied(Surface(IMG_Load(file.c_str())));
}

Image Halved(const Image& image) {
  // Rounds up so that an odd edge is kept: a width of 5 gives 3, and the last column averages
  // column 4 with itself.
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, image.width - 1);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = image.at(2 * x, 2 * y).*channel + image.at(right, 2 * y).*channel +
                        image.at(2 * x, below).*channel + image.at(right, below).*channel;
        return static_cast<std::uint8_t>((sum + 2) / 4);
      };
      half.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

// `largest_side` must be at least 1, since a single pixel halves to itself and the loop would not
// end. A side of 1000 to fit 300 goes to 500, then 250.
Image HalvedToFit(Image image, int largest_side) {
  while (std::max(image.width, image.height) > largest_side) image = Halved(image);
  return image;
}

std::string EncodeJpeg(const Image& image) {
  Image opaque = image;
  for (Pixel& p : opaque.pixels) {
    // The colour already holds its share of opacity, so only the white that shines through is
    // added: 64 at opacity 128 gives 64 + 127 = 191.
    const auto over_white = [&](int value) { return static_cast<std::uint8_t>(value + 255 - p.a); };
    p = {over_white(p.r), over_white(p.g), over_white(p.b), 255};
  }
  // Room for the tables and for noise, which does not compress.
  std::string bytes(opaque.pixels.size() * 4 + 4096, '\0');
  SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!sink) return {};
  const bool saved = IMG_SaveJPG_RW(SurfaceOver(opaque).get(), sink, 0, kJpegQuality) == 0;
  // The sink's position is the number of bytes written, so it must be read before the sink is
  // closed. The 0 passed above keeps the save from closing it.
  bytes.resize(saved ? SDL_RWtell(sink) : 0);
  SDL_RWclose(sink);
  return bytes;
}

void SavePng(const Image& image, const std::string& file) {
  if (IMG_SavePNG(SurfaceOver(image).get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
  }
}

}  // namespace tavrinel
