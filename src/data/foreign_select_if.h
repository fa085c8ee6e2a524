// The Select If comparisons of the foreign file types, on the values as their readers
// found them.
#pragma once

#include "data/data_set.h"
#include "data/foreign_dictionary.h"
#include "data/raw_value.h"
#include "model/select_if_evaluation.h"

namespace zel {

// One condition on one value of a variable of type letter `type`. The text value "."
// tests the type's missing marker (= missing, <> not missing). Otherwise a missing value
// fails every operator; integers compare as signed 32-bit numbers against the field of
// their width, singles as singles, doubles as doubles, texts (= and <> only, at most 12
// characters, an empty one never holds) as texts.
bool ForeignConditionHolds(char type, const SelectIfCondition& condition, const RawValue& value);

// The case a foreign reader holds, seen by the Select If evaluation.
class ForeignSelectIfCase final : public SelectIfCase {
 public:
  ForeignSelectIfCase(const DataSet& data, const ForeignCaseValues& values)
      : data_(data), values_(values) {}
  bool Holds(const SelectIfCondition& condition) const override;

 private:
  const DataSet& data_;
  const ForeignCaseValues& values_;
};

}  // namespace zel
