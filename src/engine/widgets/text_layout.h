#pragma once

#include <vector>

#include "engine/widgets/label.h"

namespace tavrinel {

/// Text broken into lines, shrunk to fit and aligned.
struct TextLayout {
  struct Letter {
    char32_t code;
    /// The pen's place on the baseline.
    Vec2 pen;
  };

  TextLayout(std::string_view text, const TextStyle& style);

  /// Spaces are left out.
  std::vector<Letter> letters;
  /// The size of the type after shrinking.
  float size = 0;
  float cap_height = 0;
  int line_count = 0;
  Box box;
};

}  // namespace tavrinel
