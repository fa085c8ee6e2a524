// Select If comparisons of the foreign file types.
#include "data/foreign_select_if.h"

#include <string_view>

namespace zel {

// Decides whether a Select If condition holds on the case a reader currently holds.
// ForeignSelectIfCase takes the column's type letter from the data set and its value from the
// reader, and ForeignConditionHolds compares that value with the condition's field of the same
// type. A type letter that does not fit the kind of value makes the condition fail; nothing is
// converted to make them fit.
bool ForeignConditionHolds(char type, const SelectIfCondition& condition, const RawValue& value) {
  const bool missing = value.kind == RawValue::Kind::kMissing;
  // Tested before the kind of value is looked at, so a text cell holding just "." is not compared
  // as text: = fails on it and <> holds.
  if (condition.text_value == ".") {
    if (condition.op == kOperatorEqual) return missing;
    if (condition.op == kOperatorNotEqual) return !missing;
    return false;
  }
  switch (value.kind) {
    case RawValue::Kind::kMissing:
      return false;
    case RawValue::Kind::kInteger: {
      std::int32_t stored = 0;
      if (type == kTypeByte) {
        stored = condition.byte_value;
      } else if (type == kTypeInteger) {
        stored = condition.integer_value;
      } else if (type == kTypeLong) {
        stored = condition.long_value;
      } else {
        return false;
      }
      return ApplySelectOperator<std::int32_t>(condition.op, value.integer, stored);
    }
    case RawValue::Kind::kSingle:
      if (type != kTypeSingle) return false;
      return ApplySelectOperator<float>(condition.op, value.single, condition.single_value);
    case RawValue::Kind::kDouble:
      if (type != kTypeDouble) return false;
      return ApplySelectOperator<double>(condition.op, value.real, condition.double_value);
    case RawValue::Kind::kText: {
      // An empty stored text is a number: a text cell of a numeric column never matches.
      if (condition.text_value.empty() || value.text.empty()) return false;
      // Only the value is cut, so a longer cell equals a stored text that matches its first
      // kRawTextLength characters.
      std::string_view text = value.text;
      if (text.size() > kRawTextLength) text = text.substr(0, kRawTextLength);
      const std::string_view stored = condition.text_value;
      if (condition.op == kOperatorEqual) return text == stored;
      if (condition.op == kOperatorNotEqual) return text != stored;
      return false;
    }
  }
  return false;
}

bool ForeignSelectIfCase::Holds(const SelectIfCondition& condition) const {
  // Columns count from 1; one outside the data set fails under every operator, <> included.
  if (condition.column < 1 || condition.column > data_.VariableCount()) return false;
  return ForeignConditionHolds(data_.Variable(condition.column).type, condition,
                               values_.Value(condition.column));
}

}  // namespace zel
