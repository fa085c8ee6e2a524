// Select If evaluation: the OR over the conditions, and the native comparison.
#include "model/select_if_evaluation.h"

namespace zel {

bool NativeSelectIfCase::Holds(const SelectIfCondition& condition) const {
  std::string_view case_value;
  if (condition.column == kCaseIdColumn) {
    case_value = case_id_;
  } else {
    const auto index = static_cast<std::size_t>(condition.column) - 1;
    // A case of the wrong length is dropped later; a column it does not reach matches
    // nothing rather than reading past its values.
    if (condition.column < 1 || index >= values_.size()) return false;
    case_value = values_.substr(index, 1);
  }
  const std::string_view stored = condition.text_value;
  if (condition.op == kOperatorEqual) return case_value == stored;
  if (condition.op == kOperatorNotEqual) return case_value != stored;
  return false;
}

bool CaseSelected(const SelectIfList& conditions, const SelectIfCase& a_case) {
  if (conditions.empty()) return true;
  for (const SelectIfCondition& condition : conditions) {
    if (a_case.Holds(condition)) return true;
  }
  return false;
}

}  // namespace zel
