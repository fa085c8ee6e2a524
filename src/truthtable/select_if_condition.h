// One Select If condition as the function record keeps it. Parsing and evaluating live with
// the Select If code; the record only owns and copies the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Operator codes: the sum of the operator characters, modulo 256.
inline constexpr std::uint8_t kOperatorLess = 60;             // <
inline constexpr std::uint8_t kOperatorEqual = 61;            // =
inline constexpr std::uint8_t kOperatorGreater = 62;          // >
inline constexpr std::uint8_t kOperatorLessOrEqual = 121;     // <= =<
inline constexpr std::uint8_t kOperatorNotEqual = 122;        // <> >< ==
inline constexpr std::uint8_t kOperatorGreaterOrEqual = 123;  // >= =>

// Column -1: the CaseID of a native file; 0: variable not found.
inline constexpr std::int16_t kCaseIdColumn = -1;

struct SelectIfCondition {
  std::uint8_t op = 0;
  std::int16_t column = 0;
  std::uint8_t byte_value = 0;
  std::int16_t integer_value = 0;
  std::int32_t long_value = 0;
  float single_value = 0;
  double double_value = 0;
  std::string text_value;      // <= 12 chars; "." is the missing test; empty for numbers
  std::string condition_text;  // <= 30 chars, as typed without blanks
};

// In the order written; a case is selected when any condition holds.
using SelectIfList = std::vector<SelectIfCondition>;

}  // namespace zel
