/*
 * Turns the design texts into recipes and reads and writes the tunings. ReadPlan parses the
 * drawings first, because each line of the plan names motifs and stamps that are looked up and
 * copied into its recipe. All readers get their lines from ContentLines, and a line that breaks a
 * rule ends the whole read with an exception that quotes the line or names the drawing.
 */
#include "levelgen/design.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/parse_integer.h"

namespace tavrinel::levelgen {
namespace {

constexpr int kMotifRest = 20;

[[noreturn]] void Reject(std::string_view where, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", where, problem));
}

/// Reads "34", "-", "a", "a+80" or "+20".
Mark ParseMark(std::string_view token, Spot spot, std::string_view drawing) {
  // The token comes from a stream, so it has at least one character. "34" gives code 34, "a" role
  // a with code 0, "a+80" role a with code 80, and "+20" code 20 that coats. "-" stays all zero,
  // which empties the cell when the mark is pressed.
  Mark mark{spot};
  if (token == "-") return mark;
  if (token[0] >= 'a' && token[0] <= 'z') {
    mark.role = token[0];
    token.remove_prefix(1);
    if (token.empty()) return mark;
  }
  const std::optional<int> code = ParseInteger(token);
  if (!code) Reject(drawing, fmt::format("\"{}\" is no cell", token));
  mark.code = *code;
  mark.coats = mark.role == 0 && token[0] == '+';
  return mark;
}

Recipe ParseRecipe(const std::string& line, const std::map<std::string, Drawing>& motifs,
                   const std::map<std::string, Drawing>& stamps) {
  Recipe recipe;
  std::string word;
  std::istringstream words(line);
  if (!(words >> recipe.number >> word >> recipe.colours >> recipe.odds)) {
    Reject(line, "a recipe starts with level, type, colours and odds");
  }
  const auto kind = std::ranges::find(Kinds(), word, &Kind::name);
  if (kind == Kinds().end()) Reject(line, "unknown type");
  // The pointer leads into the static table of kinds, so copies of the recipe may keep it.
  recipe.kind = &*kind;

  const auto find = [&](const auto& drawings, const std::string& name) -> const Drawing& {
    if (!drawings.contains(name)) Reject(line, "nothing is drawn as " + name);
    return drawings.at(name);
  };
  // Without a "|" this loop reads to the end of the line and the recipe gets no stamps. A name in
  // brackets is a motif used as the sub-board; if there are several, the last one counts.
  while (words >> word && word != "|") {
    if (word.starts_with('(') && word.ends_with(')')) {
      recipe.sub_board = find(motifs, word.substr(1, word.size() - 2));
    } else {
      recipe.motifs.push_back(find(motifs, word));
    }
  }
  while (words >> word) recipe.stamps.push_back(find(stamps, word));
  if (recipe.motifs.empty()) Reject(line, "there is no motif");
  return recipe;
}

}  // namespace

std::vector<std::string> ContentLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The line is kept untrimmed because its indent tells ParseDrawings which rows are odd. A "#"
    // starts a comment in the first column alone.
    if (!Trimmed(line).empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

void ParseDrawings(const std::string& text, std::map<std::string, Drawing>& drawings) {
  Drawing* drawing = nullptr;
  int row = 0;
  for (const std::string& line : ContentLines(text)) {
    if (line[0] == '[') {
      const std::string name = line.substr(1, line.find(']') - 1);
      // The map may already hold the drawings of other texts, so a name must be unique across all
      // that share it. Its entries stay where they are when more are added, which keeps the
      // pointer below valid.
      const auto [entry, fresh] =
          drawings.emplace(name, Drawing{name, {}, line.ends_with(" lone")});
      if (!fresh) Reject(name, "drawn twice");
      drawing = &entry->second;
      row = 0;
      continue;
    }
    if (drawing == nullptr) Reject(line, "a drawing starts with its [name]");
    const bool indented = line[0] == ' ';
    // A drawing may begin with an indented row, which then becomes row 1, so that its cells get
    // odd x values as on the board.
    if (row == 0 && indented) row = 1;
    if (indented != (row % 2 == 1)) Reject(drawing->name, "every other row must be indented");
    std::istringstream tokens(line);
    Spot spot = Spot::At(row++, 0);
    for (std::string token; tokens >> token; spot = spot + kRight) {
      if (!spot.OnBoard()) Reject(drawing->name, "a row is too long");
      // A "." leaves no mark, so whatever lies under it stays, unlike "-", which makes a mark that
      // clears.
      if (token != ".") drawing->marks.push_back(ParseMark(token, spot, drawing->name));
    }
  }
}

std::vector<Recipe> ReadPlan(const std::filesystem::path& design) {
  std::map<std::string, Drawing> motifs;
  std::map<std::string, Drawing> stamps;
  for (const auto& file : std::filesystem::directory_iterator(design / "motifs")) {
    ParseDrawings(ReadText(file), motifs);
  }
  ParseDrawings(ReadText(design / "stamps.txt"), stamps);

  std::vector<Recipe> plan;
  std::map<std::string, int> free_from;
  for (const std::string& line : ContentLines(ReadText(design / "plan.txt"))) {
    const Recipe& recipe = plan.emplace_back(ParseRecipe(line, motifs, stamps));
    // The recipe has already been added, so the first line must be level 1, the second level 2,
    // and so on.
    if (recipe.number != std::ssize(plan)) Reject(line, "the levels are out of order");
    const auto use = [&](const Drawing& motif) {
      // A motif used at level 5 is free from level 26, so level 25 is refused. A motif not seen
      // before has 0 here and passes. One named twice in the same recipe is refused too, and a
      // sub-board counts as a use.
      if (recipe.number < free_from[motif.name]) Reject(line, motif.name + " returns too soon");
      free_from[motif.name] = recipe.number + kMotifRest + 1;
    };
    std::ranges::for_each(recipe.motifs, use);
    if (!recipe.sub_board.marks.empty()) use(recipe.sub_board);
  }
  return plan;
}

std::map<int, Tuning> ReadTunings(const std::filesystem::path& design) {
  std::map<int, Tuning> tunings;
  for (const std::string& line : ContentLines(ReadText(design / "tuning.txt"))) {
    int number = 0;
    Tuning tuning;
    if (!(std::istringstream(line) >> number >> tuning.roll >> tuning.easing >> tuning.stock)) {
      Reject(line, "a tuning is level, roll, easing and stock");
    }
    // If a level has two lines, the later one wins.
    tunings[number] = tuning;
  }
  return tunings;
}

void WriteTunings(const std::map<int, Tuning>& tunings, const std::filesystem::path& design) {
  std::string text = "# Written by `levelgen tune`.\n# level roll easing stock\n";
  for (const auto& [number, tuning] : tunings) {
    // The columns line up under the heading, whose "#" makes ContentLines skip it on the next
    // read.
    text += fmt::format("{:7} {:4} {:6} {:5}\n", number, tuning.roll, tuning.easing, tuning.stock);
  }
  WriteText(design / "tuning.txt", text);
}

}  // namespace tavrinel::levelgen
