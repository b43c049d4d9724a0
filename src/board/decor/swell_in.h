#pragma once

#include "engine/graphics/drawable.h"

namespace tavrinel {

/// Has a new object swell up from nothing. That is in the drawing only: to the rules it has its
/// full size at once.
class SwellIn : public Drawable {
 public:
  SwellIn();

  void Affect(DrawState& state) const override;
  std::optional<Box> bounds() const override { return Box{}; }

 private:
  double made_at_;
};

}  // namespace tavrinel
