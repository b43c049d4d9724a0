/*
 * Loads level files through `resources()` and spreads their values over `Commondata`, `G` and the
 * `Levels` object, while the free functions answer questions about a level without touching that
 * state. The header has to be loaded before the grid, because it sets `G::rows`, the limit the
 * grid is parsed with. Both routes share `ReadLevelHeader` and `ReadLevelGrid`, where a missing
 * file is an empty optional and a malformed one an exception. Each caller then lets the exception
 * pass, logs it or turns it into a plain answer.
 */
#include "board/levels/levels.h"

#include "board/grid/bubble.h"
#include "board/levels/fast_string_reader.h"
#include "board/state/commondata.h"
#include "board/state/g.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace tavrinel {

std::optional<LevelHeader> ReadLevelHeader(int number) {
  const std::string resource = HeaderResource(number);
  const std::optional<std::string> text = resources().Text(resource);
  if (!text) return std::nullopt;
  return ParseLevelHeader(*text, resource);
}

std::optional<LevelData> ReadLevelGrid(const std::string& resource, int rows) {
  const std::optional<std::string> text = resources().Text(resource);
  if (!text) return std::nullopt;
  return ParseLevelGrid(*text, resource, rows);
}

void Levels::LoadLevelData(int number) {
  // Forgotten before anything is read, so a missing or malformed file cannot leave the previous
  // level's grid or animal behind.
  _levels.clear();
  first_animal_ = None;
  LoadShootBull(number);
  LoadLevel(number);
}

void Levels::LoadShootBull(int number) {
  const std::optional<LevelHeader> header = ReadLevelHeader(number);
  // Nothing is assigned until the whole header has parsed; without one, the values set earlier
  // stay in force, `G::rows` included.
  if (!header) return;
  Commondata::max_bull_number = header->shots;
  Commondata::current_bull_number = header->shots;
  Commondata::current_game_type = header->game_type;
  Commondata::current_target_quliity = header->target;
  Commondata::current_game_addType = header->add_type;
  G::rows = header->GridRows();
}

void Levels::LoadLevel(int number) {
  std::optional<LevelData> grid = ReadLevelGrid(GridResource(number), G::rows);
  if (!grid) return;
  // The index of the last row rather than a count: 12 lines give 11, and a grid without lines
  // gives -1.
  G::rowsInData = grid->lines - 1;
  // Has to come before the next line, which moves the grid away.
  first_animal_ = FirstAnimal(*grid);
  _levels.push_back(*std::move(grid));
}

const LevelData* Levels::GetLevel(int number) const {
  return number >= 0 && number < Count() ? &_levels[number] : nullptr;
}

int Levels::loadLevelTarget(int nu) const {
  try {
    const std::string resource = HeaderResource(nu);
    const std::optional<std::string> text = resources().Text(resource);
    // 0 cannot be mistaken for an answer, since `ParseGameType` accepts no type below 1.
    return text ? ParseGameType(*text, resource) : 0;
  } catch (const std::runtime_error& error) {  // a LevelError or a FileRefused
    LogError("{}", error.what());
    return 0;
  }
}

std::vector<std::string> Levels::getLevelTypeList() const {
  std::string text;
  try {
    // A refused file is treated like a missing one: both leave the text empty.
    text = resources().Text("LevelType").value_or("");
  } catch (const FileRefused& refused) {
    LogError("{}", refused.what());
  }
  FastStringReader reader(text);
  // Owned strings, because the reader hands out views and the text behind them is local to this
  // call.
  std::vector<std::string> types;
  while (const auto line = reader.ReadLine()) types.emplace_back(*line);
  return types;
}

namespace {

/// The animal whose cage this cell belongs to, or `None`.
BubbleType CagedAnimal(BubbleType type) {
  // A larger cage spans several cells, and its filler cells stand for the animal too. The lowest
  // cell of a cage may be a filler, so skipping them could let another cage win.
  if (type == kMiddleAnimalFiller) return kMiddleAnimal;
  if (type == kBigAnimalFiller) return kBigAnimal;
  return type == kSmallAnimal || IsLargeAnimal(type) ? type : None;
}

}  // namespace

BubbleType FirstAnimal(const LevelData& grid) {
  // By the lowest cell of each cage: a seven-cell cage reaches a row below its animal.
  for (int row = grid.lines - 1; row >= 0; --row) {
    // Left to right, so of two cages that reach equally low the left one wins.
    for (int col = 0; col < G::cols; ++col) {
      const std::optional<int> code = grid.Code(row, col);
      const BubbleType animal = code ? CagedAnimal(Bubble::CharToType(*code)) : None;
      if (animal != None) return animal;
    }
  }
  return None;
}

BubbleType ReadFirstAnimal(int number) {
  try {
    const std::optional<LevelHeader> header = ReadLevelHeader(number);
    const std::optional<LevelData> grid =
        header ? ReadLevelGrid(GridResource(number), header->GridRows()) : std::nullopt;
    // The row limit came from this level's own header, as `G::rows` may belong to another level.
    return grid ? FirstAnimal(*grid) : None;
  } catch (const std::runtime_error&) {  // a LevelError or a FileRefused
    // A level that cannot be read is not played: the play panel says so when it is tried.
    return None;
  }
}

std::optional<std::string> FindLevelError(int number) {
  try {
    const std::optional<LevelHeader> header = ReadLevelHeader(number);
    // The grid itself is dropped; the call is made for the exception it may throw. A missing grid
    // is no error here, and without a header the limit is `G::rows`, just as in `LoadLevel`.
    ReadLevelGrid(GridResource(number), header ? header->GridRows() : G::rows);
    if (header && header->add_type != 0 &&
        !ReadLevelGrid(LayoutResource(number), header->LayoutRows())) {
      throw LevelError(HeaderResource(number), 4, LayoutResource(number) + ".txt is missing");
    }
    return std::nullopt;
  } catch (const LevelError& error) {
    return error.what();
  } catch (const FileRefused& refused) {
    return refused.what();
  }
}

bool IsLevelPlayable(int number) {
  const std::optional<std::string> error = FindLevelError(number);
  if (error) LogError("{}", *error);
  return !error;
}

}  // namespace tavrinel
