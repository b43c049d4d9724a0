/*
 * Draws a set of levels as one SVG string, twelve to a line. For each level it merges the board
 * and its sub-board into one map of cells, then places each cell by its row and half-cell column.
 * The look of a code is built once and kept in a definition, to which the cells refer by id, so a
 * code that fills hundreds of cells adds its picture to the page once.
 */
#include "levelgen/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "board/play/scroll.h"
#include "levelgen/checker.h"
#include "levelgen/pieces.h"

namespace tavrinel::levelgen {
namespace {

constexpr std::size_t kLevelsInALine = 12;
constexpr int kHalfCell = 36, kRowHeight = 62, kColumnWidth = 900, kCaptionHeight = 170;
constexpr int kShrink = 5;

/// The board with its sub-boards in place.
std::map<Spot, int> AsSeen(const Level& level) {
  // A marker is where the origin of the sub-board comes to lie. With the hook {0, 10} as origin
  // and a marker at {3, 11}, the layout's cell {1, 11} lands on {4, 12}. Layout cells replace what
  // the board has there, the marker too if the layout fills its origin.
  std::map<Spot, int> cells;
  for (const Spot spot : level.board.Filled()) cells[spot] = level.board[spot];
  const Spot origin = level.header.add_type == kHungSubBoard ? kHook : kHub;
  for (const Spot marker : level.board.Where([](int code) { return code == kSubBoardMarker; })) {
    for (const Spot spot : level.layout.Filled())
      cells[marker + (spot - origin)] = level.layout[spot];
  }
  return cells;
}

/// The look of a code, centred on the origin.
std::string Look(int code, const std::filesystem::path& build) {
  // Ropes and clouds show the bubble of their last digit, with a pale disc on top that leaves its
  // rim visible.
  const bool covered = IsRope(TypeOf(code)) || IsCloud(TypeOf(code));
  const int shown = PlainColour(code) != 0 || covered ? code % 10 : code;
  const std::string picture = fmt::format("assets/art/1x/bubbles/bubble_{}.png", shown);
  if (!std::filesystem::exists(build / picture)) {
    return fmt::format(
        R"(<circle r="35" fill="#eee"/><text y="14" font-size="40" text-anchor="middle">{}</text>)",
        code);
  }
  return fmt::format(R"(<image href="{}" x="-36" y="-36" width="72" height="72"/>{})", picture,
                     covered ? R"(<circle r="20" fill="#fff" opacity=".85"/>)" : "");
}

}  // namespace

std::string ContactSheet(std::span<const Level> levels, const std::filesystem::path& build) {
  std::map<int, std::string> looks;
  std::string page;
  int top = 0;
  int bottom = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A new line of levels starts below the lowest cell drawn so far, so a tall level cannot run
    // into the next captions.
    if (i % kLevelsInALine == 0) top = bottom + kCaptionHeight;
    const int left = static_cast<int>(i % kLevelsInALine) * kColumnWidth + 90;
    page += fmt::format(R"(<text x="{}" y="{}" font-size="64" fill="#fff">{} {}</text>)", left,
                        top - 55, levels[i].number, levels[i].kind().name);
    for (const auto& [spot, code] : AsSeen(levels[i])) {
      if (!looks.contains(code)) looks[code] = Look(code, build);
      const int y = top + spot.row * kRowHeight;
      page += fmt::format("<use href=\"#c{}\" x=\"{}\" y=\"{}\"/>\n", code,
                          left + spot.x * kHalfCell, y);
      bottom = std::max(bottom, y + kRowHeight);
    }
    // A dashed line marks the top of the view when the board settles at the start: the rows above
    // it hide under the top bar.
    if (const int hidden = SettledRow(levels[i]) - Scroll::show_rows; hidden > 0) {
      // Half a row is taken off so that the line runs between two rows: with 3 hidden rows, 186 -
      // 31 = 155 lies between row 2 at 124 and row 3 at 186.
      page += fmt::format(
          R"(<line x1="{}" x2="{}" y1="{}" y2="{}" stroke="#fff" stroke-width="6" stroke-dasharray="24 16"/>)",
          left - 40, left + 22 * kHalfCell, top + hidden * kRowHeight - kRowHeight / 2,
          top + hidden * kRowHeight - kRowHeight / 2);
    }
  }

  std::string definitions;
  for (const auto& [code, look] : looks)
    definitions += fmt::format("<g id=\"c{}\">{}</g>\n", code, look);
  const int width = kLevelsInALine * kColumnWidth;
  // The view box keeps the full coordinates, so the page shrinks without changing the sums above:
  // 10800 units become a width of 2160.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" font-family="sans-serif">)"
      R"(<defs>{}</defs><rect width="100%" height="100%" fill="#1d3557"/>{}</svg>)",
      width / kShrink, bottom / kShrink, width, bottom, definitions, page);
}

}  // namespace tavrinel::levelgen
