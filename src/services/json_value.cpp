/*
 * Wraps nlohmann's parser in values that carry their path, so a wrong type is reported as, say,
 * `games[2].name must be a string`. A missing key yields a null value, and a reader called on it
 * throws through `Fail`. Derived values share ownership of the parsed document, so they may
 * outlive the root.
 */
#include "services/json_value.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace tavrinel {

JsonValue JsonValue::Parse(std::string_view text) {
  try {
    return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), ""};
  } catch (const nlohmann::json::exception& error) {
    const std::string_view message = error.what();
    // The library's messages open with a bracketed id and a space; the text after them is kept,
    // cut to 200 characters.
    throw JsonError(fmt::format("{:.200}", message.substr(message.find(']') + 2)));
  }
}

JsonValue JsonValue::operator[](const std::string& key) const {
  std::string place = place_.empty() ? key : place_ + "." + key;
  // A value that is itself missing passes here, so a chain of lookups may run past the first
  // absent key.
  if (value_ && !value_->is_object()) Fail("an object");
  if (!value_ || !value_->contains(key)) return {nullptr, std::move(place)};
  // The aliasing pointer addresses the member but keeps the whole document alive.
  return {{value_, &value_->at(key)}, std::move(place)};
}

bool JsonValue::Bool() const {
  if (!value_ || !value_->is_boolean()) Fail("true or false");
  return value_->get<bool>();
}

int JsonValue::Int() const {
  // The range is tested as a double because `get<int>` would narrow silently; 2.0 is refused too,
  // being stored as a float.
  if (!value_ || !value_->is_number_integer() ||
      std::abs(value_->get<double>()) > std::numeric_limits<int>::max()) {
    Fail("a whole number");
  }
  return value_->get<int>();
}

std::string JsonValue::String() const {
  if (!value_ || !value_->is_string()) Fail("a string");
  return value_->get<std::string>();
}

std::vector<JsonValue> JsonValue::List() const {
  if (!value_ || !value_->is_array()) Fail("a list");
  std::vector<JsonValue> entries;
  for (const nlohmann::json& entry : *value_) {
    entries.push_back({{value_, &entry}, fmt::format("{}[{}]", place_, entries.size())});
  }
  return entries;
}

void JsonValue::Fail(std::string_view expected) const {
  throw JsonError(fmt::format("{} must be {}", place_.empty() ? "the text" : place_, expected));
}

}  // namespace tavrinel
