/*
 * Turns the text of level files into headers and grids, and builds the resource names those texts
 * are stored under. Each parser wraps its text in one `LineReader`, which counts lines as it hands
 * them out, so lines have to be taken in file order for an error to name the right one. A line is
 * cut into tokens and the tokens become range-checked numbers. The first thing that does not fit
 * ends the parse with a `LevelError`, so a caller gets a complete result or none.
 */
#include "board/levels/level_format.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/levels/fast_string_reader.h"
#include "engine/parse_integer.h"

namespace tavrinel {
namespace {

// Kept in ascending order: `GameTypeLine` uses the last entry as the upper limit before it looks
// for an exact match.
constexpr std::array kGameTypes{1, 2, 3, 4, 5, 6, 7, 51, 52};
constexpr int kLastAddType = 2;
constexpr int kLastCode = 208;
// A win throws out one bubble for each shot or second left, so neither may be endless.
constexpr int kLargestQuantity = 9999;

/// Walks a file line by line, and blames the line it is on.
class LineReader {
 public:
  // `resource` is kept as a view, so the caller's string must outlive the reader.
  LineReader(std::string_view text, std::string_view resource)
      : reader_(WithoutByteOrderMark(text)), resource_(resource) {}

  std::optional<std::string_view> Next() {
    // Counted before the read, so the first line is 1 and a missing line is blamed by the number
    // it would have had: 3 when a header stops after two lines.
    ++number_;
    return reader_.ReadLine();
  }

  std::string_view Require(std::string_view what) {
    const std::optional<std::string_view> line = Next();
    if (!line) Fail(fmt::format("the line with the {} is missing", what));
    return *line;
  }

  // Accepts 0 to `largest`, both included. A token that is no number fails just as one out of
  // range does, and the message quotes at most twenty characters of it.
  int Number(std::string_view token, std::string_view what, int largest) const {
    const std::optional<int> value = ParseInteger<int>(token);
    if (!value || *value < 0 || *value > largest) {
      Fail(fmt::format("\"{:.20}\" is not a valid {}", token, what));
    }
    return *value;
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw LevelError(resource_, number_, problem);
  }

 private:
  static std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
  }

  FastStringReader reader_;
  std::string_view resource_;
  int number_ = 0;
};

/// Cuts a trimmed line at each run of blanks.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  line = Trimmed(line);
  while (!line.empty()) {
    tokens.push_back(line.substr(0, line.find(' ')));
    // After the last token the search finds nothing and returns `npos`; `std::min` turns that into
    // the full length, so the line becomes empty and the loop ends. Only spaces separate tokens:
    // "12  -  7" gives "12", "-" and "7".
    line.remove_prefix(std::min(line.find_first_not_of(' ', tokens.back().size()), line.size()));
  }
  return tokens;
}

/// Reads the number that follows the line's first word.
int LabelledNumber(const LineReader& lines, std::string_view line, std::string_view what,
                   int largest) {
  const std::vector<std::string_view> tokens = Tokens(line);
  // The word itself is not compared with anything, and whatever follows the number is ignored, so
  // "goal 30 x" gives 30.
  if (tokens.size() < 2) lines.Fail(fmt::format("expected a word and then the {}", what));
  return lines.Number(tokens[1], what, largest);
}

int GameTypeLine(LineReader& lines) {
  const int type =
      LabelledNumber(lines, lines.Require("game type"), "game type", kGameTypes.back());
  // The range check alone would let gaps through: 53 already failed above, but 20 gets this far
  // and fails here.
  if (std::ranges::count(kGameTypes, type) == 0) {
    lines.Fail(fmt::format("\"{}\" is not a valid game type", type));
  }
  return type;
}

void ParseRow(const LineReader& lines, std::string_view line, int row, LevelData& grid) {
  const std::vector<std::string_view> tokens = Tokens(line);
  if (std::ssize(tokens) > G::colsInData)
    lines.Fail(fmt::format("more than {} cells", G::colsInData));
  // A short line is fine: cells it does not reach keep the "-" that `ParseLevelGrid` put there.
  for (int col = 0; col < std::ssize(tokens); ++col) {
    if (tokens[col] == "-") continue;
    const int code = lines.Number(tokens[col], "bubble code", kLastCode);
    if (code == 100) lines.Fail("\"100\" is not a valid bubble code");
    // Rows count from 0, so this concerns the second, fourth and later even lines of the file. A
    // "-" in that place was skipped above and is accepted.
    if (row % 2 == 1 && col == G::cols - 1) lines.Fail("an odd row has no eleventh cell");
    grid.data[row][col] = std::to_string(code);
  }
}

}  // namespace

LevelError::LevelError(std::string_view resource, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}.txt:{}: {}", resource, line, problem)) {}

std::string HeaderResource(int level) { return fmt::format("leveldatashoot{}", level); }
std::string GridResource(int level) { return fmt::format("leveldata{}", level); }
std::string LayoutResource(int level) { return fmt::format("leveldataadd{}", level); }

// An index outside the grid throws `std::out_of_range`, while "-" does not parse and so gives
// nothing.
std::optional<int> LevelData::Code(int row, int col) const {
  return ParseInteger<int>(data.at(row).at(col));
}

LevelHeader ParseLevelHeader(std::string_view text, std::string_view resource) {
  LineReader lines(text, resource);
  LevelHeader header;

  const std::string_view first = lines.Require("shot count");
  // This number comes first on its line, without a label, unlike the values below it.
  header.shots = lines.Number(first.substr(0, first.find(' ')), "shot count", kLargestQuantity);

  header.game_type = GameTypeLine(lines);
  header.target = LabelledNumber(lines, lines.Require("goal"), "goal", kLargestQuantity);
  // The fourth line may be left out, which keeps the default of 0; if it is there, it must hold a
  // word and a number.
  if (const std::optional<std::string_view> line = lines.Next()) {
    header.add_type = LabelledNumber(lines, *line, "sub-board kind", kLastAddType);
  }
  return header;
}

int ParseGameType(std::string_view text, std::string_view resource) {
  LineReader lines(text, resource);
  // Stepped over without being parsed: a malformed shot count does no harm here, but a missing
  // line still fails.
  lines.Require("shot count");
  return GameTypeLine(lines);
}

LevelData ParseLevelGrid(std::string_view text, std::string_view resource, int rows) {
  LevelData grid;
  grid.data.resize(rows);
  // All rows exist and are empty from the start, so `Code` can also be asked about rows that the
  // file did not give.
  for (auto& row : grid.data) row.fill("-");

  LineReader lines(text, resource);
  while (const std::optional<std::string_view> line = lines.Next()) {
    // Tested only when a further line turns up, so a file with exactly `rows` lines passes.
    if (grid.lines == rows) lines.Fail(fmt::format("more than {} rows", rows));
    ParseRow(lines, *line, grid.lines++, grid);
  }
  return grid;
}

}  // namespace tavrinel
