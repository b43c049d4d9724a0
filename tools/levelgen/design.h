#pragma once

// The text files that the levels are made from; docs/levels.md describes them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levelgen/level.h"

namespace tavrinel::levelgen {

/// One cell of a drawing.
struct Mark {
  Spot spot;
  char role = 0;       ///< A letter whose colour each level chooses, or 0.
  int code = 0;        ///< The cell's code, or what is added to its colour.
  bool coats = false;  ///< The colour is that of the bubble which lies there already.
};

/// A hand-drawn motif or stamp.
struct Drawing {
  std::string name;
  std::vector<Mark> marks;
  bool lone = false;  ///< A stamp that is never given a mirrored twin.
};

/// One line of the plan.
struct Recipe {
  int number = 0;
  const Kind* kind = nullptr;
  int colours = 0;
  int odds = 0;                 ///< How often in a hundred a casual player should win.
  std::vector<Drawing> motifs;  ///< From the top down.
  Drawing sub_board;            ///< Without marks if there is none.
  std::vector<Drawing> stamps;  ///< From the top down.
};

/// What play has settled about a level.
struct Tuning {
  int roll = 0;    ///< Which of the recipe's many colourings and placings is used.
  int easing = 0;  ///< How many colours fewer than planned it has.
  int stock = 0;   ///< Shots, or seconds.
};

/// Parses named drawings; throws on a cell it does not know or a name used twice.
void ParseDrawings(const std::string& text, std::map<std::string, Drawing>& drawings);

/// Reads plan.txt and the drawings that it names. Throws if the levels are out of order or a motif
/// returns within twenty levels.
std::vector<Recipe> ReadPlan(const std::filesystem::path& design);

/// Reads and writes tuning.txt, by level number.
std::map<int, Tuning> ReadTunings(const std::filesystem::path& design);
void WriteTunings(const std::map<int, Tuning>& tunings, const std::filesystem::path& design);

/// The lines of a text that are neither blank nor comments.
std::vector<std::string> ContentLines(const std::string& text);

}  // namespace tavrinel::levelgen
