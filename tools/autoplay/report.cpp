/*
 * Turns results and traces into single lines of JSON, and result lines back into results without
 * their moves, which are not written. Results go through the JSON library; traces are put together
 * as text, with AppendGrid for the boards.
 */
#include "autoplay/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tavrinel::autoplay {
namespace {

// In the order of Ending: ToJson uses the ending as an index here and ResultFromJson casts the
// position back, so the two must change together.
constexpr std::string_view kEndings[] = {"win", "loss", "open", "stuck", "error"};

/// Writes the rows as an array of arrays.
void AppendGrid(std::string& json, const std::vector<std::vector<int>>& rows) {
  json += '[';
  for (const std::vector<int>& row : rows) {
    json += json.back() == '[' ? "[" : ",[";
    for (const int code : row) (json += fmt::format_int(code).c_str()) += ',';
    // The next line turns the last comma into the closing bracket. An empty row has no comma and
    // gets one here, or its opening bracket would be overwritten: rows {1,2} and {} give
    // [[1,2],[]].
    if (row.empty()) json += ',';
    json.back() = ']';
  }
  json += ']';
}

}  // namespace

std::string ToJson(const Result& result) {
  nlohmann::ordered_json line{{"level", result.level},
                              {"type", result.type},
                              {"result", kEndings[static_cast<int>(result.ending)]},
                              {"stars", result.stars},
                              {"score", result.score},
                              {"shots", result.shots},
                              {"game_seconds", std::round(result.game_seconds * 100) / 100}};
  if (result.ending == Ending::kError) line["message"] = result.message;
  // A message may quote any bytes of a bad level file.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The catch covers the whole body, so bad JSON, a missing key or a wrong type comes out as
// std::runtime_error. The one thrown for an unknown ending is no JSON exception and passes it by.
Result ResultFromJson(std::string_view line) try {
  const nlohmann::json json = nlohmann::json::parse(line);
  const auto ending = std::ranges::find(kEndings, json.at("result").get<std::string>());
  if (ending == std::end(kEndings)) throw std::runtime_error("no such result");
  return {.level = json.at("level"),
          .type = json.at("type"),
          .ending = static_cast<Ending>(ending - std::begin(kEndings)),
          .stars = json.at("stars"),
          .score = json.at("score"),
          .shots = json.at("shots"),
          .game_seconds = json.at("game_seconds"),
          .message = json.value("message", "")};
} catch (const nlohmann::json::exception& error) {
  throw std::runtime_error(fmt::format("not the line of a result: {}", error.what()));
}

std::string ToJson(const TraceLine& line) {
  // Written directly: a tree of values for each grid would cost as much as playing the shot.
  std::string json = fmt::format(
      R"({{"shot":{},"angle":{},"fired":{},"score":{},"shots_left":{},"goal":{},"grid":)",
      line.shot, line.angle, line.fired, line.score, line.shots_left, line.goal);
  AppendGrid(json, line.grid);
  if (line.sub_boards.empty()) return json + "}";
  json += R"(,"sub_boards":[)";
  for (const auto& sub_board : line.sub_boards) {
    if (json.back() != '[') json += ',';
    AppendGrid(json, sub_board);
  }
  return json + "]}";
}

}  // namespace tavrinel::autoplay
