#pragma once

#include "engine/graphics/draw_list.h"

namespace tavrinel {

/// Finds the parts of a frame that differ from the last, by keeping a digest of the triangles that
/// touch each cell of a coarse grid.
class Damage {
 public:
  /// The boxes to paint again; they do not overlap.
  std::vector<Box> Find(const DrawList& list, ImageSize size);

 private:
  ImageSize size_;
  std::vector<std::uint64_t> digests_;
};

}  // namespace tavrinel
