#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel {

/// A JSON text is broken, or one of its values is not what was expected.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A value in a JSON text that knows its own place, so that a `JsonError` can name it.
class JsonValue {
 public:
  static JsonValue Parse(std::string_view text);

  /// The member of an object; one that is not there is an error only when it is read.
  JsonValue operator[](const std::string& key) const;
  bool exists() const { return value_ != nullptr; }

  bool Bool() const;
  int Int() const;
  std::string String() const;
  std::vector<JsonValue> List() const;

  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  JsonValue(std::shared_ptr<const nlohmann::json> value, std::string place)
      : value_(std::move(value)), place_(std::move(place)) {}

  std::shared_ptr<const nlohmann::json> value_;
  std::string place_;
};

}  // namespace tavrinel
