#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tavrinel {

/// One kind of country on the map. Its pictures are in "ui/map/<name>", among them the "border" by
/// which the road enters it.
struct Landscape {
  std::string_view name;
  Color ground;
  /// Patches on the ground.
  Color light, dark;
  Color road, verge;
  /// Three large sights, of which a section shows two.
  std::vector<std::string_view> landmarks;
  /// Stand in groves along the sides.
  std::vector<std::string_view> trees;
  /// Stand anywhere off the road.
  std::vector<std::string_view> props;
  /// Lie flat beneath all of those.
  std::vector<std::string_view> litter;
  /// How many trees a section has room for at most.
  int tree_count;
  /// How fast its "weather" (petals, leaves, snow, fireflies) sinks; 0 where it has none.
  float weather_speed = 0;
};

/// The landscape of a section, counted from 0.
const Landscape& LandscapeOf(int section);

}  // namespace tavrinel
