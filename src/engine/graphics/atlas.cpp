/*
 * Keeps pictures and letters as patches on texture pages, and makes them when drawing asks for
 * them. A page owns its patches, while pictures and the glyph table hold weak references, so
 * dropping a page makes its entries expire and be made again when next wanted. Small images share
 * pages, large ones get their own. `PatchOf` prefers the usual level and turns a lasting need for
 * another into a wish; `Preload` has wishes read on another thread but stores the result on the
 * caller's. `BeginFrame` drops old pages, so a patch should not be kept across it.
 */
#include "engine/graphics/atlas.h"

#include <SDL_thread.h>

#include "engine/graphics/font.h"
#include "engine/graphics/screen.h"

namespace tavrinel {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestSharedSide = 300;
/// At one pixel to a play unit or less; it grows with the square of the density.
constexpr float kBudgetBytes = 56 << 20;
constexpr float kLargestWorthSharpening = 160 * 160;
constexpr int kIdleFramesBeforeUnload = 1800;
constexpr int kDrawsBeforeNewLevel = 10;

/// The level that suits `zoom` pixels to a play unit: hardly enlarged, and hardly shrunk by over
/// half.
int LevelFor(float zoom, int levels) {
  // Level 0 is the file of scale 2, level 1 that of scale 1, and each further level halves the one
  // before. With 4 levels, zoom 0.2 gives level 3: 0.2 and 0.4 are within the limit, 0.8 is not.
  if (zoom > 1.1f) return 0;
  int level = 1;
  for (; zoom <= 0.43f && level + 1 < levels; zoom *= 2) ++level;
  return level;
}

int UsualLevel() { return LevelFor(screen().density(), 2); }

std::string FileOf(const Picture& picture, int level) {
  return pictures().FileOf(picture.path(), level == 0 ? 2 : 1);
}

Image Reduced(Image image, int level) {
  for (int i = 1; i < level; ++i) image = Halved(image);
  return image;
}

/// Safe on any thread.
std::optional<Image> ReadLevel(const std::string& file, int level) {
  std::optional<Image> image = LoadImage(file);
  return image ? Reduced(std::move(*image), level) : image;
}

/// `ReadLevel` on a thread of its own, which leaves nothing of the reader's behind.
std::optional<Image> ReadLevelAside(const std::string& file, int level) {
  std::optional<Image> image = ReadLevel(file, level);
  SDL_TLSCleanup();
  return image;
}

/// Writes an image with its edges repeated once all round, so that filtering never reaches a
/// neighbour.
void WriteRimmed(Texture& texture, const glm::ivec2& corner, const Image& image) {
  if (image.pixels.empty()) return;
  // In strips, since a whole copy of a large picture would cost as much as reading it.
  constexpr int kStripHeight = 64;
  // An image 100 pixels high takes 102 rows, in strips of 64 and 38. The clamp makes the first row
  // repeat image row 0 and the last repeat row 99.
  for (int top = 0; top < image.height + 2; top += kStripHeight) {
    Image strip(image.width + 2, std::min(kStripHeight, image.height + 2 - top));
    for (int y = 0; y < strip.height; ++y) {
      const Pixel* row = &image.at(0, std::clamp(top + y - 1, 0, image.height - 1));
      std::copy_n(row, image.width, &strip.at(1, y));
      strip.at(0, y) = row[0];
      strip.at(image.width + 1, y) = row[image.width - 1];
    }
    texture.Write(corner.x, corner.y + top, strip);
  }
}

/// Takes room on a shelf not much higher than needed, or on a new one.
std::optional<glm::ivec2> TakeRoom(Page& page, int width, int height) {
  // For a height of 42, shelves from 42 to 64 will do: 42 + 14 + 8. A new shelf would be 48 high,
  // rounded up to a multiple of 8 so that similar heights can share it.
  for (Page::Shelf& shelf : page.shelves) {
    const bool suits = height <= shelf.height && shelf.height <= height + height / 3 + 8;
    if (!suits || shelf.used_width + width > page.size.width) continue;
    return glm::ivec2{std::exchange(shelf.used_width, shelf.used_width + width), shelf.y};
  }
  const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (y + height > page.size.height) return std::nullopt;
  // The width is not checked against the page here; `Place` only asks for sizes that fit.
  page.shelves.push_back({y, std::min((height + 7) / 8 * 8, page.size.height - y), width});
  return glm::ivec2{0, y};
}

}  // namespace

const Patch* Atlas::PatchOf(const Picture& picture, float zoom) {
  const int levels = static_cast<int>(picture.levels_.size());
  const int usual = picture.pixels_ ? 1 : UsualLevel();
  int level =
      LevelFor(picture.path_.starts_with("ui/") ? zoom / kPlayUnitsPerInterfaceUnit : zoom, levels);
  // A large picture that is enlarged is a glow or a backdrop, not worth four times the pixels.
  const bool large = picture.size().x * picture.size().y > kLargestWorthSharpening;
  // Pictures held in memory have no file of scale 2, so they never go below level 1.
  if (picture.pixels_ || large) level = std::max(level, usual);
  Picture::Level& wanted = picture.levels_[level];
  if (wanted.patch.expired() && !exact_ && !picture.pixels_ && level != usual) {
    // Tested for equality, so the wish is made once, at the tenth request; `Keep` resets the
    // count. Until then the usual level stands in.
    if (++wanted.times_wanted == kDrawsBeforeNewLevel) wishes_.push_back({&picture, level});
    level = usual;
  }
  const Patch* patch = picture.levels_[level].patch.lock().get();
  if (!patch) patch = Load(picture, level);
  if (patch) patch->page->last_used = frame_;
  return patch;
}

const Patch& Atlas::GlyphOf(char32_t letter, int size, int outline) {
  // Letter, size and outline each have their own bits of the key, so size must stay below 32768
  // and outline below 65536.
  std::weak_ptr<Patch>& entry = glyphs_[std::uint64_t{letter} << 32 | size << 16 | outline];
  std::shared_ptr<Patch> patch = entry.lock();
  if (!patch) {
    const GlyphImage glyph = game_font().Render(letter, size, outline);
    entry = patch = Place(glyph.image);
    patch->offset = glyph.offset;
  }
  patch->page->last_used = frame_;
  return *patch;
}

bool Atlas::Preload(double seconds) {
  if (!reading_ && !StartReadingAhead()) return false;
  // Zero or negative time only checks whether the reading is done. The result is true even when it
  // is not, and false only once nothing is left to read.
  if (reading_->image.wait_for(std::chrono::duration<double>(seconds)) ==
      std::future_status::ready) {
    const auto [picture, level] = reading_->wish;
    const std::optional<Image> image = std::exchange(reading_, std::nullopt)->image.get();
    // It may have been drawn in the meantime.
    if (image && picture->levels_[level].patch.expired()) Keep(*picture, level, *image);
  }
  return true;
}

bool Atlas::StartReadingAhead() {
  for (const std::string& prefix : std::exchange(pictures().to_preload_, {})) {
    if (all_paths_.empty()) all_paths_ = pictures().available();
    for (const std::string& path : all_paths_) {
      if (path.starts_with(prefix)) wishes_.push_back({pictures().Get(path).get(), UsualLevel()});
    }
  }
  // The newest wish goes first. The loop's step also removes the wish just started, and wishes met
  // in the meantime are skipped.
  for (; !reading_ && !wishes_.empty(); wishes_.pop_back()) {
    const auto [picture, level] = wishes_.back();
    if (!picture->levels_[level].patch.expired()) continue;
    reading_ = {wishes_.back(),
                std::async(std::launch::async, ReadLevelAside, FileOf(*picture, level), level)};
  }
  return reading_.has_value();
}

void Atlas::BeginFrame(bool exact) {
  exact_ = exact;
  if (std::exchange(pictures().unload_wanted_, false)) {
    pages_.remove_if([&](const Page& p) { return p.last_used < frame_ - kIdleFramesBeforeUnload; });
  }
  const float budget = kBudgetBytes * (UsualLevel() == 0 ? 4 : 1);
  while (static_cast<float>(bytes()) > budget) {
    const auto oldest = std::ranges::min_element(pages_, {}, &Page::last_used);
    // `frame_` is still the number of the last frame here, so pages used in it stay even when they
    // exceed the budget.
    if (oldest->last_used == frame_) break;
    pages_.erase(oldest);
  }
  ++frame_;
}

std::size_t Atlas::bytes() const {
  std::size_t total = 0;
  for (const Page& page : pages_) total += sizeof(Pixel) * page.size.width * page.size.height;
  return total;
}

const Patch* Atlas::Load(const Picture& picture, int level) {
  if (picture.size().x == 0) return nullptr;
  const std::optional<Image> image =
      picture.pixels_ ? Reduced(*picture.pixels_, level) : ReadLevel(FileOf(picture, level), level);
  return image ? Keep(picture, level, *image) : nullptr;
}

const Patch* Atlas::Keep(const Picture& picture, int level, const Image& image) {
  const std::shared_ptr<Patch>& patch = Place(image);
  patch->page->last_used = frame_;
  picture.levels_[level] = {patch};
  return patch.get();
}

const std::shared_ptr<Patch>& Atlas::Place(const Image& image) {
  const ImageSize rimmed{image.width + 2, image.height + 2};
  const bool shared = std::max(rimmed.width, rimmed.height) <= kLargestSharedSide;
  Page* page = nullptr;
  std::optional<glm::ivec2> corner;
  for (auto candidate = pages_.begin(); shared && !corner && candidate != pages_.end();
       ++candidate) {
    page = &*candidate;
    if (page->shared) corner = TakeRoom(*page, rimmed.width, rimmed.height);
  }
  if (!corner) {
    page = &AddPage(shared ? ImageSize{kPageSide, kPageSide} : rimmed, shared);
    corner = TakeRoom(*page, rimmed.width, rimmed.height);
  }
  const glm::ivec2 place = corner.value_or(glm::ivec2{0, 0});
  WriteRimmed(*page->texture, place, image);

  const Vec2 size(image.width, image.height);
  const Vec2 page_size(page->size.width, page->size.height);
  // Leaves out the rim: an image 98 pixels wide at the left edge of a shared page spans 1 to 99 of
  // 1024.
  const Box uv{Vec2(place + 1) / page_size, (Vec2(place + 1) + size) / page_size};
  return page->patches.emplace_back(std::make_shared<Patch>(Patch{page, uv, size}));
}

Page& Atlas::AddPage(ImageSize size, bool shared) {
  // A patch holds the bare address of its page, so `pages_` must be a container that never moves
  // its elements.
  return pages_.emplace_back(Page{painter_.MakeTexture(size.width, size.height), size, shared});
}

}  // namespace tavrinel
