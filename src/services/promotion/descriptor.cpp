/*
 * Reads a descriptor whole or not at all: one game with a missing or wrongly typed field discards
 * the entire text. Store links are built here as well.
 */
#include "services/promotion/descriptor.h"

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "services/json_value.h"

namespace tavrinel {

std::optional<MoreAppsDescriptor> parseResponse(std::string_view json,
                                                std::string_view log_prefix) {
  try {
    const JsonValue root = JsonValue::Parse(json);
    MoreAppsDescriptor descriptor{.Version = root["Version"].Int()};
    // An empty list is valid and gives a descriptor without apps; a missing one is an error.
    for (const JsonValue& game : root["games"].List()) {
      descriptor.Items.push_back(
          {game["name"].String(), game["pkg"].String(), game["icon"].String()});
    }
    return descriptor;
  } catch (const JsonError& error) {
    LogError("{}Json parse error{}", log_prefix, error.what());
    return std::nullopt;
  }
}

std::string StoreLink(std::string_view package_id) {
  // Encoding keeps a character such as `&` in the id from starting another parameter.
  return "market://details?id=" + PercentEncode(package_id);
}

}  // namespace tavrinel
