#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tavrinel {

/// A picture in a diagram that is not in a cell.
struct Prop {
  std::string_view picture;
  Vec2 position;
  float scale = 1;
  float turn = 0;
  /// Where it goes when the shot has landed.
  Vec2 travel{0, 0};
};

/// A little board on which one shot is played over and over. It is in play units.
struct Diagram {
  static constexpr Vec2 kSize{600, 520};
  /// Where the shot starts.
  static constexpr Vec2 kSling{0, -190};

  /// The middle of a cell; even rows have 8 and odd rows 7.
  static constexpr Vec2 Cell(int row, int col) {
    return {static_cast<float>(72 * col + 36 * (row % 2) - 252),
            220 - 62.35f * static_cast<float>(row)};
  }

  /// The codes of the cells, "." for an empty one and "/" between rows. What the shot does to a
  /// cell follows its code: "*" pops it, "v" drops it, and ">38" turns it into a 38. A "!" before
  /// the code marks the piece that is being taught.
  std::string_view cells;
  /// The shot, written like a cell.
  std::string_view shot;
  /// The corners of its way; the last is where it lands.
  std::vector<Vec2> path;
  std::vector<Prop> props;
  /// The cells are a wheel, which the shot turns about this point.
  std::optional<Vec2> hub;
};

/// Makes a child of `parent` that plays the diagram.
Object& AddDiagram(Object& parent, const Diagram& diagram);

}  // namespace tavrinel
