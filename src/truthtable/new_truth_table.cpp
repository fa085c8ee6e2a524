// Checking the names of a truth table created by hand.
#include "truthtable/new_truth_table.h"

#include "data/data_set.h"
#include "system/cp437.h"

namespace zel {
namespace {

// Checks the names typed for a new truth table and turns them into a record's model. Both steps
// pass each name through NewVariableName, so the form that was checked is the form that is stored.
// CheckNewTruthTable stops at the first problem and names its field for the dialog to focus.
// SetNewTruthTable tests nothing itself and must get only entries that passed.
std::string FieldName(int field) {
  return field == kDependentField ? "The Dependent Variable" : "Column " + std::to_string(field);
}

NewTruthTableCheck Problem(int field, std::vector<std::string> message) {
  return {field, std::move(message)};
}

}  // namespace

std::string NewVariableName(const std::string& typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = typed.find_last_not_of(' ');
  // "  age " has first 2 and last 4, so 3 characters are taken and give "AGE". Blanks inside a
  // name stay, for the check to find.
  return cp437::ToUpper(std::string_view(typed).substr(first, last - first + 1));
}

NewTruthTableCheck CheckNewTruthTable(const NewTruthTableEntries& entries) {
  // Every name in field order, the dependent variable last.
  std::vector<std::pair<int, std::string>> names;
  for (int k = 1; k <= kNewTruthTableColumns; ++k) {
    std::string name = NewVariableName(entries.independent[static_cast<std::size_t>(k - 1)]);
    // The field number goes along because empty columns are skipped: the position in the list no
    // longer tells the column.
    if (!name.empty()) names.emplace_back(k, std::move(name));
  }
  // Counted before the dependent variable joins the list, which would otherwise pass for a
  // condition.
  const int conditions = static_cast<int>(names.size());
  const std::string dependent = NewVariableName(entries.dependent);
  if (!dependent.empty()) names.emplace_back(kDependentField, dependent);

  for (std::size_t k = 0; k < names.size(); ++k) {
    const auto& [field, name] = names[k];
    if (name == kCaseIdName) {
      return Problem(field,
                     {" " + FieldName(field) + ": CASEID is the Name ",
                      " Kept for the CaseIDs of the Cases. ", " Please Choose another Name. "});
    }
    if (name.find_first_of(" ,-") != std::string::npos) {
      return Problem(field,
                     {" " + FieldName(field) + ": The Name " + name + " ",
                      " Holds a Blank, a Comma or a Dash. ", " Please Choose another Name. "});
    }
    // Comparing with earlier names only puts the blame on the later field. The names are in upper
    // case by now, so "Age" and "AGE" collide.
    for (std::size_t j = 0; j < k; ++j) {
      if (names[j].second == name) {
        return Problem(field, {" " + FieldName(field) + ": The Name " + name + " ",
                               " is also the Name of " + FieldName(names[j].first) + ". ",
                               " Each Variable Needs a Name of its Own. "});
      }
    }
  }
  if (conditions < kNewTruthTableMinimumConditions) {
    // With only columns 1 and 3 filled this gives 2. Fewer than three of twelve are filled here,
    // so an empty one is always found; the final return just completes the lambda.
    const int first_empty = [&] {
      for (int k = 1; k <= kNewTruthTableColumns; ++k) {
        if (NewVariableName(entries.independent[static_cast<std::size_t>(k - 1)]).empty()) {
          return k;
        }
      }
      return 1;
    }();
    return Problem(first_empty,
                   {" Please Enter at least Three Independent ", " Variable Names (Conditions). "});
  }
  if (dependent.empty()) {
    return Problem(kDependentField, {" Please Enter a Dependent Variable Name. "});
  }
  // The default check, with field 0 and no message, means the entries passed.
  return {};
}

void SetNewTruthTable(const NewTruthTableEntries& entries, FunctionRecord& record) {
  const std::string answer = NewVariableName(entries.case_ids);
  record.case_ids = answer == "Y" ? 1 : 0;
  // Holds the last column used. With CaseIDs it starts at 1, so three conditions get columns 2, 3,
  // 4 and the dependent variable 5.
  std::uint16_t column = record.case_ids;
  record.n = 0;
  for (const std::string& typed : entries.independent) {
    std::string name = NewVariableName(typed);
    if (name.empty()) continue;
    // n is both the count so far and the next free slot, which closes the gaps left by empty
    // columns.
    record.variable_names[record.n] = std::move(name);
    record.columns[record.n] = ++column;
    ++record.n;
  }
  // The dependent variable sits at index n, just after the conditions, and is not counted in n.
  record.variable_names[record.n] = NewVariableName(entries.dependent);
  record.columns[record.n] = ++column;
  // One bit for each condition: n = 3 gives 8 - 1 = 7.
  record.configuration_mask = static_cast<Mask>((1u << record.n) - 1);
}

}  // namespace zel
