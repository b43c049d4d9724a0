#include "autoplay/report.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace tavrinel::autoplay {

std::string ToJson(const Result& result) {
  constexpr const char* kEndings[] = {"win", "loss", "open", "stuck", "error"};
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

std::string ToJson(const TraceLine& line) {
  // Written directly: a tree of values for each grid would cost as much as playing the shot.
  std::string json = fmt::format(
      R"({{"shot":{},"angle":{},"fired":{},"score":{},"shots_left":{},"goal":{},"grid":[)",
      line.shot, line.angle, line.fired, line.score, line.shots_left, line.goal);
  for (const std::vector<int>& row : line.grid) {
    json += json.back() == '[' ? "[" : ",[";
    for (const int code : row) (json += fmt::format_int(code).c_str()) += ',';
    json.back() = ']';
  }
  return json + "]}";
}

}  // namespace tavrinel::autoplay
