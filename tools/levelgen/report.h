#pragma once

#include <map>
#include <string>

#include "levelgen/playtest.h"

namespace tavrinel::levelgen {

/// The figures by which the tuning is judged, as Markdown.
std::string Summary(const std::map<int, Trial>& trials);

/// An SVG plot of both players' wins over the levels.
std::string DifficultyCurve(const std::map<int, Trial>& trials);

}  // namespace tavrinel::levelgen
