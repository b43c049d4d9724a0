#pragma once

#include "engine/graphics/sprite.h"

namespace tavrinel {

/// Shows a value from 0 to 1 by how much of a sprite is uncovered.
class ProgressBar : public Component {
 public:
  enum class Growth { kRightward, kUpward };

  /// `filling` is the sprite as it looks at 1. The bar starts at 0.
  explicit ProgressBar(Sprite& filling, Growth growth = Growth::kRightward);

  float value() const { return value_; }
  /// Clamps to 0..1.
  void SetValue(float value);
  /// Makes the drawing glide after the value in place of jumping with it.
  ProgressBar& Smooth();

 private:
  void BeforeDraw() override;
  void Show(float share);

  Ref<Sprite> filling_;
  Growth growth_;
  float value_ = 0;
  float shown_ = 0;
  bool smooth_ = false;
  double drawn_at_ = 0;
};

}  // namespace tavrinel
