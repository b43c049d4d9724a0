/*
 * Compares two frames by a grid of digests and returns the cells that changed. Each cell's digest
 * takes in, in drawing order, the triangles whose bounding box touches it, with their clip and
 * their texture's serial number. `Find` keeps the new digests for the next call.
 */
#include "engine/graphics/damage.h"

#include <cstring>
#include <utility>

namespace tavrinel {
namespace {

constexpr int kCell = 24;

std::uint64_t Stirred(std::uint64_t digest, std::uint64_t value) {
  // The product carries changes only towards the high bits, so the shift brings them down again.
  digest = (digest ^ value) * 0x9e3779b97f4a7c15;
  return digest ^ digest >> 29;
}

std::uint64_t Stirred(std::uint64_t digest, const void* data, std::size_t bytes) {
  // `bytes` must be a multiple of 4, as each step copies four.
  for (std::size_t at = 0; at < bytes; at += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, static_cast<const char*>(data) + at, 4);
    digest = Stirred(digest, word);
  }
  return digest;
}

std::vector<std::uint64_t> Digests(const DrawList& list, int columns, int rows) {
  std::vector<std::uint64_t> digests(static_cast<std::size_t>(columns) * rows, 1);
  for (const DrawList::Batch& batch : list.batches) {
    const std::uint64_t setting =
        Stirred(batch.texture ? batch.texture->serial() : 0, &batch.clip, sizeof batch.clip);
    for (int i = batch.first; i < batch.first + batch.count; i += 3) {
      const Box reach = ReachOf(&list.vertices[i]);
      if (!reach.Overlaps(batch.clip)) continue;
      const Box shown = reach.Intersection(batch.clip);
      const glm::ivec2 low = glm::ivec2(shown.min) / kCell;
      // In a frame 48 wide, a box that ends at 48 gives cell 2, but the last is 1.
      const glm::ivec2 high = glm::min(glm::ivec2(shown.max) / kCell, {columns - 1, rows - 1});
      const std::uint64_t triangle = Stirred(setting, &list.vertices[i], 3 * sizeof(Vertex));
      for (int row = low.y; row <= high.y; ++row) {
        for (int cell = row * columns + low.x; cell <= row * columns + high.x; ++cell) {
          digests[cell] = Stirred(digests[cell], triangle);
        }
      }
    }
  }
  return digests;
}

}  // namespace

std::vector<Box> Damage::Find(const DrawList& list, ImageSize size) {
  // Rounds up: a width of 100 makes 5 columns, the last 4 pixels wide.
  const int columns = (size.width + kCell - 1) / kCell;
  const int rows = (size.height + kCell - 1) / kCell;
  const std::vector<std::uint64_t> last = std::exchange(digests_, Digests(list, columns, rows));
  const bool resized = std::exchange(size_, size) != size;

  std::vector<Box> boxes;
  for (int cell = 0; cell < columns * rows; ++cell) {
    // After a change of size `last` may have another length, so `resized` must be tested first.
    if (!resized && last[cell] == digests_[cell]) continue;
    const glm::ivec2 corner = glm::ivec2{cell % columns, cell / columns} * kCell;
    const Box box{corner, glm::min(corner + kCell, {size.width, size.height})};
    // Joins a cell to its left neighbour only, so a box stays one row high.
    if (!boxes.empty() && boxes.back().max == Vec2{box.min.x, box.max.y}) {
      boxes.back().max = box.max;
    } else {
      boxes.push_back(box);
    }
  }
  return boxes;
}

}  // namespace tavrinel
