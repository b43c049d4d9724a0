#pragma once

#include <future>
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

  /// Has another thread read the next picture that waits to be preloaded, and takes it in if that
  /// ends within `seconds`. False when none waits.
  bool Preload(double seconds);
  /// Starts a frame. Unless it is `exact`, a picture is drawn from its usual density until it has
  /// kept another size for a while and `Preload` has read it for that.
  void BeginFrame(bool exact);

  std::size_t bytes() const;

 private:
  /// A level of one of the game's own pictures, which last as long as the engine.
  struct Wish {
    const Picture* picture;
    int level;
  };
  struct Reading {
    Wish wish;
    std::future<std::optional<Image>> image;
  };

  bool StartReadingAhead();
  const Patch* Load(const Picture& picture, int level);
  const Patch* Keep(const Picture& picture, int level, const Image& image);
  const std::shared_ptr<Patch>& Place(const Image& image);
  Page& AddPage(ImageSize size, bool shared);

  Painter& painter_;
  std::list<Page> pages_;
  std::unordered_map<std::uint64_t, std::weak_ptr<Patch>> glyphs_;
  std::vector<std::string> all_paths_;
  std::vector<Wish> wishes_;  // the latest first served
  std::optional<Reading> reading_;
  std::int64_t frame_ = 0;
  bool exact_ = true;
};

}  // namespace tavrinel
