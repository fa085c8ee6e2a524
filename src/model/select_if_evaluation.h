// Deciding whether a case passes the Select If conditions. Each file type sees its cases
// in its own form, so the comparison of one condition is the case's job.
#pragma once

#include <string_view>

#include "model/select_if_condition.h"

namespace zel {

// One case as its reader holds it. Readers of each file type implement Holds with the
// comparison rules of their type (ApplySelectOperator does the operator part).
class SelectIfCase {
 public:
  virtual ~SelectIfCase() = default;
  virtual bool Holds(const SelectIfCondition& condition) const = 0;
};

// A case of a native data file: its code characters ("0", "1", "-", ".") and its CaseID
// as read, before any padding.
class NativeSelectIfCase final : public SelectIfCase {
 public:
  NativeSelectIfCase(std::string_view values, std::string_view case_id)
      : values_(values), case_id_(case_id) {}
  bool Holds(const SelectIfCondition& condition) const override;

 private:
  std::string_view values_;
  std::string_view case_id_;
};

// True when at least one condition holds, in list order. An empty list selects every case.
bool CaseSelected(const SelectIfList& conditions, const SelectIfCase& a_case);

}  // namespace zel
