// JSON values over nlohmann-json (ordered objects).
#include "cli/json_value.h"

#include <nlohmann/json.hpp>

namespace zel {

// Holds the library's JSON value behind a pointer, so that the header needs no library type. The
// constructors start from null and assign, Object and Array start empty containers, Set and Append
// move a child's JSON into its parent, and Dump prints the tree.
struct JsonValue::Value {
  nlohmann::ordered_json json;
};

JsonValue::JsonValue() : value_(std::make_unique<Value>()) {}
JsonValue::JsonValue(std::string_view text) : JsonValue() { value_->json = std::string(text); }
// Needed because a string literal would otherwise convert to bool sooner than to a string view,
// and print as true.
JsonValue::JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
JsonValue::JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
JsonValue::JsonValue(bool value) : JsonValue() { value_->json = value; }
JsonValue::JsonValue(std::int64_t value) : JsonValue() { value_->json = value; }
JsonValue::JsonValue(std::uint64_t value) : JsonValue() { value_->json = value; }
JsonValue::JsonValue(int value) : JsonValue() { value_->json = value; }
JsonValue::JsonValue(std::uint32_t value) : JsonValue() { value_->json = value; }
JsonValue::JsonValue(double value) : JsonValue() { value_->json = value; }
JsonValue::~JsonValue() = default;
JsonValue::JsonValue(const JsonValue& other) : value_(std::make_unique<Value>(*other.value_)) {}
// Leaves `other` without a Value: it may then only be destroyed or assigned to, since copying or
// using it would follow a null pointer.
JsonValue::JsonValue(JsonValue&& other) noexcept : value_(std::move(other.value_)) {}
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
  value_ = std::move(other.value_);
  return *this;
}

JsonValue JsonValue::Object() {
  JsonValue value;
  value.value_->json = nlohmann::ordered_json::object();
  return value;
}

JsonValue JsonValue::Array() {
  JsonValue value;
  value.value_->json = nlohmann::ordered_json::array();
  return value;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
  // A key set twice keeps its first place and takes the new value. A null value becomes an object
  // here; a number or a text makes the library throw.
  value_->json[std::string(key)] = std::move(value.value_->json);
  return *this;
}

JsonValue& JsonValue::Append(JsonValue value) {
  value_->json.push_back(std::move(value.value_->json));
  return *this;
}

std::string JsonValue::Dump() const {
  // The library's default handler would throw on bytes that are not UTF-8.
  return value_->json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace zel
