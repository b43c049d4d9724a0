#pragma once

#include <list>
#include <unordered_map>

#include "engine/graphics/painter.h"
#include "engine/graphics/pictures.h"

namespace tavrinel {

/// A texture that holds one large image, or many small ones on shelves.
struct Page {
  struct Shelf {
    int y;
    int height;
    int used_width;
  };

  std::unique_ptr<Texture> texture;
  ImageSize size;
  bool shared = false;
  std::vector<Shelf> shelves;
  std::vector<std::shared_ptr<Patch>> patches;
  std::int64_t last_used = 0;
};

/// Where an image lies on its page.
struct Patch {
  Page* page;
  /// The top left and the bottom right corner.
  Box uv;
  /// In pixels.
  Vec2 size;
  /// For a letter: from the pen to its top left corner.
  Vec2 offset{0, 0};

  /// The place on the page of a point of the image, given from (0, 0) bottom left to (1, 1).
  Vec2 At(Vec2 share) const { return uv.min + uv.size() * Vec2{share.x, 1 - share.y}; }
};

/// Keeps the pixels of pictures and letters in few textures, so that they draw in few batches, and
/// frees those drawn longest ago when it holds too many.
class Atlas {
 public:
  explicit Atlas(Painter& painter) : painter_(painter) {}

  /// A picture at the density that suits `zoom`, the pixels to one of its units; null if missing.
  const Patch* PatchOf(const Picture& picture, float zoom);
  /// A letter as `Font::Render` makes it.
  const Patch& GlyphOf(char32_t letter, int size, int outline);

  /// Reads one picture that waits to be preloaded, and tells whether there was one.
  bool PreloadOne();
  /// Starts a frame. Unless it is `exact`, a picture that is only passing through a size, as in a
  /// panel's entrance, is not read again for that size.
  void BeginFrame(bool exact);

  std::size_t bytes() const;

 private:
  const Patch* Load(const Picture& picture, int level);
  const std::shared_ptr<Patch>& Place(const Image& image);
  Page& AddPage(ImageSize size, bool shared);

  Painter& painter_;
  std::list<Page> pages_;
  std::unordered_map<std::uint64_t, std::weak_ptr<Patch>> glyphs_;
  std::vector<std::string> preloading_;
  std::int64_t frame_ = 0;
  bool exact_ = true;
};

}  // namespace tavrinel
