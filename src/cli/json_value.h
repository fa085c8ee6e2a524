// A JSON value built up by the writers and printed once. Our own small interface over the
// JSON library, so that only json_value.cpp knows it. Objects keep their keys in the order
// they were set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zel {

class JsonValue {
 public:
  JsonValue();                         // null
  JsonValue(std::string_view text);    // NOLINT: a JSON string, from any text
  JsonValue(const char* text);         // NOLINT
  JsonValue(const std::string& text);  // NOLINT
  JsonValue(bool value);               // NOLINT
  JsonValue(std::int64_t value);       // NOLINT
  JsonValue(std::uint64_t value);      // NOLINT
  JsonValue(int value);                // NOLINT
  JsonValue(std::uint32_t value);      // NOLINT
  JsonValue(double value);             // NOLINT
  ~JsonValue();
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(JsonValue other) noexcept;

  static JsonValue Object();
  static JsonValue Array();

  // On an object: sets `key`. On an array: appends.
  JsonValue& Set(std::string_view key, JsonValue value);
  JsonValue& Append(JsonValue value);

  // Two blanks of indentation, one value per line; texts in UTF-8 as they are, other bytes
  // written as the replacement character.
  std::string Dump() const;

 private:
  struct Value;
  std::unique_ptr<Value> value_;
};

}  // namespace zel
