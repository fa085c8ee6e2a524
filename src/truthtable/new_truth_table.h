// An empty truth table defined by typing the variable names (Create A Truth Table): the
// checks of the names and the model they give.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/function_record.h"

namespace zel {

inline constexpr int kNewTruthTableColumns = 12;
// As in the build dialog: fewer conditions make no useful truth table.
inline constexpr int kNewTruthTableMinimumConditions = 3;

struct NewTruthTableEntries {
  std::array<std::string, kNewTruthTableColumns> independent;  // the "Column k" fields
  std::string dependent;
  std::string case_ids;  // "Y" (either case) for CaseIDs
};

// Which field a problem was found in: 1..12 the columns, kDependentField, or 0 for none.
inline constexpr int kDependentField = kNewTruthTableColumns + 1;

struct NewTruthTableCheck {
  int field = 0;
  std::vector<std::string> message;  // the lines of the error box; empty when all is well
};

// A name as it is used: blanks around it removed, upper case.
std::string NewVariableName(const std::string& typed);

// The first problem of the entries: a name that is CASEID, holds a blank, "," or "-", or
// repeats another; fewer than three conditions; no dependent variable.
NewTruthTableCheck CheckNewTruthTable(const NewTruthTableEntries& entries);

// The record's model from checked entries: CaseIDs, n, the names (empty columns skipped),
// the columns (after the CaseID column when there is one) and the configuration mask.
void SetNewTruthTable(const NewTruthTableEntries& entries, FunctionRecord& record);

}  // namespace zel
