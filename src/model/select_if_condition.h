// One Select If condition as parsed from the build dialog, and the operator codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Operator codes: the sum of the character codes of "<", "=" and ">" as written, modulo 256.
inline constexpr std::uint8_t kOperatorLess = 60;             // <
inline constexpr std::uint8_t kOperatorEqual = 61;            // =
inline constexpr std::uint8_t kOperatorGreater = 62;          // >
inline constexpr std::uint8_t kOperatorLessOrEqual = 121;     // <= =<
inline constexpr std::uint8_t kOperatorNotEqual = 122;        // <> >< ==
inline constexpr std::uint8_t kOperatorGreaterOrEqual = 123;  // >= =>

// Column of a condition on the CaseID of a native file (native files keep it outside the
// variables); 0 means the variable was not found.
inline constexpr std::int16_t kCaseIdColumn = -1;

inline constexpr std::size_t kSelectTextValueLength = 12;
inline constexpr std::size_t kSelectConditionTextLength = 30;

// The value is kept in the field that matches the variable's type letter; the others stay 0.
struct SelectIfCondition {
  std::uint8_t op = 0;
  std::int16_t column = 0;  // data-set variable number, kCaseIdColumn, or 0
  std::int8_t byte_value = 0;
  std::int16_t integer_value = 0;
  std::int32_t long_value = 0;
  float single_value = 0.0F;
  double double_value = 0.0;
  // String variables, the native CaseID and native variables; "." for the missing test;
  // empty for a numeric value.
  std::string text_value;
  // Name, operator characters and value as typed, blanks removed: shown when the
  // conditions are put back into the dialog or the log.
  std::string condition_text;
};

// The conditions in the order written; a case is selected when any one holds.
using SelectIfList = std::vector<SelectIfCondition>;

constexpr bool IsAcceptedSelectOperator(std::uint8_t op) {
  return op == kOperatorLess || op == kOperatorEqual || op == kOperatorGreater ||
         op == kOperatorLessOrEqual || op == kOperatorNotEqual || op == kOperatorGreaterOrEqual;
}

// Applies an operator with the case's value on the left and the condition's on the right.
template <typename T>
constexpr bool ApplySelectOperator(std::uint8_t op, const T& case_value, const T& stored) {
  switch (op) {
    case kOperatorLess:
      return case_value < stored;
    case kOperatorEqual:
      return case_value == stored;
    case kOperatorGreater:
      return case_value > stored;
    case kOperatorLessOrEqual:
      return case_value <= stored;
    case kOperatorNotEqual:
      return case_value != stored;
    case kOperatorGreaterOrEqual:
      return case_value >= stored;
    default:
      return false;
  }
}

}  // namespace zel
