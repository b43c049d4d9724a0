/*
 * Converts levels to and from their text files and holds the table of game types. LevelFiles makes
 * all texts in memory and WriteLevels saves them, while ReadLevel goes the other way through the
 * parsers of the level format. The header leads in both directions: its add_type decides whether
 * there is a layout, and its type selects the Kind that governs the stock.
 */
#include "levelgen/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "levelgen/pieces.h"

namespace tavrinel::levelgen {
namespace {

constexpr Kind kKinds[] = {
    {kTimed, "timed"},
    {kTopRow, "top"},
    {kRescue, "rescue"},
    {kTurningMonster, "turning", kPivotMonster},
    {kBears, "bear", 0, kSolid + kBear},
    {kLions, "lion", 0, kSolid + kLion},
    {kDragons, "dragon", 0, kSolid + kDragon},
    {kCeiling, "ceiling"},
    {kTurningEnergy, "energy", kEnergyCore},
};

std::string HeaderText(const LevelHeader& header) {
  return fmt::format("{} shots\ntype {}\ngoal {}\nsubboard {}\n", header.shots, header.game_type,
                     header.target, header.add_type);
}

/// Odd rows are indented, so that the file looks like the board.
std::string GridText(const Figure& figure) {
  std::string text;
  for (int row = 0; row < figure.rows(); ++row) {
    // Each cell is four characters wide, so two spaces shift an odd row by half a cell.
    text.append(row % 2 == 0 ? "" : "  ");
    for (Spot spot = Spot::At(row, 0); spot.OnBoard(); spot = spot + kRight) {
      text += fmt::format("{:<4}", figure[spot] == 0 ? "-" : std::to_string(figure[spot]));
    }
    // Empty cells are written as "-", so trimming stops within this row and cannot eat the line
    // break before it.
    text.erase(text.find_last_not_of(' ') + 1).push_back('\n');
  }
  return text;
}

Figure ReadFigure(const std::filesystem::path& folder, const std::string& resource, int rows) {
  const LevelData grid = ParseLevelGrid(ReadText(folder / (resource + ".txt")), resource, rows);
  Figure figure;
  for (int row = 0; row < grid.lines; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      const std::optional<int> code = grid.Code(row, col);
      if (!code) continue;
      // An odd row has one cell fewer than G::cols, so its last column is off the board although
      // the array has room for it.
      if (!Spot::At(row, col).OnBoard()) throw LevelError(resource, row + 1, "the row is too long");
      figure.Set(Spot::At(row, col), *code);
    }
  }
  // Set drops empty rows at the end, so a count that falls short means that the last line holds no
  // piece.
  if (figure.rows() != grid.lines) throw LevelError(resource, grid.lines, "the last line is blank");
  return figure;
}

}  // namespace

std::span<const Kind> Kinds() { return kKinds; }

const Kind& Level::kind() const {
  const Kind* const kind = std::ranges::find(kKinds, header.game_type, &Kind::game_type);
  // The type stands on the second line of the header, hence the 2.
  if (kind == std::end(kKinds)) throw LevelError(HeaderResource(number), 2, "unknown game type");
  return *kind;
}

void Level::SetStock(int stock) {
  // A timed level keeps its seconds as its goal. A ceiling level has neither seconds nor counted
  // shots, so its header stays as it is.
  if (header.game_type == kTimed) header.target = stock;
  if (kind().CountsShots()) header.shots = stock;
}

std::map<std::string, std::string> LevelFiles(std::span<const Level> levels) {
  std::map<std::string, std::string> files;
  for (const Level& level : levels) {
    files[HeaderResource(level.number) + ".txt"] = HeaderText(level.header);
    files[GridResource(level.number) + ".txt"] = GridText(level.board);
    if (level.header.add_type != 0) {
      files[LayoutResource(level.number) + ".txt"] = GridText(level.layout);
    }
    // The list has one line per level in the order given, so a caller must pass the levels in the
    // order that the list should have.
    files["LevelType.txt"] += fmt::format("{}\n", level.header.game_type);
  }
  return files;
}

void WriteLevels(std::span<const Level> levels, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const Level& level : levels) {
    // All layouts go first, and the loop below writes back those still in use. Otherwise a level
    // that lost its sub-board would leave its old layout in the folder. Removing a file that does
    // not exist is no error.
    std::filesystem::remove(folder / (LayoutResource(level.number) + ".txt"));
  }
  for (const auto& [name, text] : LevelFiles(levels)) WriteText(folder / name, text);
}

Level ReadLevel(int number, const std::filesystem::path& folder) {
  const std::string resource = HeaderResource(number);
  Level level;
  level.number = number;
  // The header has to come first, since it says how many rows the grid and the layout have and
  // whether there is a layout to read.
  level.header = ParseLevelHeader(ReadText(folder / (resource + ".txt")), resource);
  level.board = ReadFigure(folder, GridResource(number), level.header.GridRows());
  if (level.header.add_type != 0) {
    level.layout = ReadFigure(folder, LayoutResource(number), level.header.LayoutRows());
  }
  return level;
}

std::string ReadText(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are, so the same text gives the same bytes on every
  // platform.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  // The flush brings a failed write to light here; left to the destructor, the error would go
  // unnoticed.
  if (!(out << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tavrinel::levelgen
