/*
 * Judges a whole run of levels by collecting fault messages; an empty list means that none was
 * found. CampaignFaults first gathers each level's own faults, then compares the levels with one
 * another: repeated boards, long runs of a type, too few of a type, sub-board or piece, and pieces
 * that first show in the wrong level. These checks share only the list that they append to, and a
 * fault in one does not stop the next.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "levelgen/checker.h"
#include "levelgen/pieces.h"

namespace tavrinel::levelgen {
namespace {

constexpr int kFewestOfAType = 20;
constexpr int kFewestOfASubBoard = 25;
constexpr int kFewestWithAPiece = 5;

/// The game types that a tutorial page introduces and that bring no piece of their own.
constexpr std::pair<int, int> kTypeDebuts[] = {{kTopRow, 1}, {kTimed, 8}, {kCeiling, 20}};

void CheckRepeats(std::span<const Level> levels, Faults& faults) {
  std::map<Figure, int> seen;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Level& level = levels[i];
    if (const auto [first, fresh] = seen.emplace(level.board, level.number); !fresh) {
      faults.push_back(fmt::format("level {} repeats level {}", level.number, first->second));
    }
    // Two levels are of one type if they refer to the same Kind object, hence the comparison of
    // addresses. A run of four levels reports both its third and its fourth.
    if (i >= 2 && &level.kind() == &levels[i - 1].kind() &&
        &level.kind() == &levels[i - 2].kind()) {
      faults.push_back(fmt::format("level {} is the third of its type in a row", level.number));
    }
  }
}

void CheckVariety(std::span<const Level> levels, Faults& faults) {
  for (const Kind& kind : Kinds()) {
    const auto is_kind = [&](const Level& level) { return &level.kind() == &kind; };
    if (std::ranges::count_if(levels, is_kind) < kFewestOfAType) {
      faults.push_back(fmt::format("too few levels of type {}", kind.name));
    }
  }
  for (const int add_type : {kRotatingSubBoards, kHungSubBoard}) {
    const auto has_it = [&](const Level& level) { return level.header.add_type == add_type; };
    if (std::ranges::count_if(levels, has_it) < kFewestOfASubBoard) {
      faults.push_back(fmt::format("too few levels with sub-board {}", add_type));
    }
  }
}

void CheckDebuts(std::span<const Level> levels, Faults& faults) {
  const auto check_debut = [&](std::string_view name, int debut, const std::set<int>& shown_in) {
    // The set is ordered, so its first element is the earliest level. A piece or type that shows
    // nowhere gives no fault here.
    if (!shown_in.empty() && *shown_in.begin() != debut) {
      faults.push_back(
          fmt::format("{} first shows in level {}, not {}", name, *shown_in.begin(), debut));
    }
  };

  std::map<int, std::set<int>> levels_with_code;
  std::map<int, std::set<int>> levels_of_type;
  for (const Level& level : levels) {
    levels_of_type[level.header.game_type].insert(level.number);
    for (const Figure* figure : {&level.board, &level.layout}) {
      for (const Spot spot : figure->Filled())
        levels_with_code[(*figure)[spot]].insert(level.number);
    }
  }
  for (const auto& [game_type, debut] : kTypeDebuts) {
    check_debut(fmt::format("type {}", game_type), debut, levels_of_type[game_type]);
  }
  for (const Family& family : Families()) {
    std::set<int> shown_in;
    for (const int code : family.codes) {
      // The count must come before the merge below, which moves the level numbers out of this
      // code's set. A code that no level uses gets an empty set from operator[] and is reported
      // too.
      if (levels_with_code[code].size() < kFewestWithAPiece) {
        faults.push_back(fmt::format("too few levels with code {} ({})", code, family.name));
      }
      shown_in.merge(levels_with_code[code]);
    }
    check_debut(family.name, family.debut, shown_in);
  }
}

}  // namespace

Faults CampaignFaults(std::span<const Level> levels) {
  Faults faults;
  for (const Level& level : levels)
    std::ranges::move(LevelFaults(level), std::back_inserter(faults));
  CheckRepeats(levels, faults);
  CheckVariety(levels, faults);
  CheckDebuts(levels, faults);
  return faults;
}

}  // namespace tavrinel::levelgen
