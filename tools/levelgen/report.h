#pragma once

#include <map>
#include <string>
#include <string_view>

#include "levelgen/playtest.h"

namespace tavrinel::levelgen {

/// The figures by which the tuning is judged, as Markdown.
std::string Summary(const std::map<int, Trial>& trials);

/// An SVG plot of both players' wins and stars over the levels, with a caption below.
std::string DifficultyCurve(const std::map<int, Trial>& trials, std::string_view caption);

}  // namespace tavrinel::levelgen
