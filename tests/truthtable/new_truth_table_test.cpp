// The names of a truth table created by hand: which are refused, with which field, and the
// model the others give.
#include "truthtable/new_truth_table.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Fills the entry form from (column, name) pairs for the two steps tested here: CheckNewTruthTable
// names the field at fault with its message lines, and SetNewTruthTable turns accepted entries
// into a record. Columns count from 1 as on the screen, so {4, "D"} lands in independent[3], and a
// column of 0 would index far outside the array. Columns not listed stay empty, and CaseIDs are
// off unless a test passes another answer.
NewTruthTableEntries Entries(std::vector<std::pair<int, std::string>> columns,
                             std::string dependent, std::string case_ids = "N") {
  NewTruthTableEntries entries;
  for (auto& [column, name] : columns) {
    entries.independent[static_cast<std::size_t>(column - 1)] = std::move(name);
  }
  entries.dependent = std::move(dependent);
  entries.case_ids = std::move(case_ids);
  return entries;
}

TEST(CheckNewTruthTable, RefusesNamesThatCannotBeUsedAndNamesTheField) {
  // Names are compared without regard to case and shown in capitals: "b" in column 2 and "B" in
  // column 7 clash, and the later field is named. With too few conditions the field is the first
  // empty column: A in 1 and B in 3 gives 2, an empty form gives 1.
  struct Case {
    NewTruthTableEntries entries;
    int field;
    const char* first_line;
  } cases[] = {
      {Entries({{1, "A"}, {2, "CaseId"}, {3, "C"}}, "OUT"), 2, " Column 2: CASEID is the Name "},
      {Entries({{1, "A"}, {2, "B"}, {3, "C"}}, "caseid"), kDependentField,
       " The Dependent Variable: CASEID is the Name "},
      {Entries({{1, "A B"}, {2, "B"}, {3, "C"}}, "OUT"), 1, " Column 1: The Name A B "},
      {Entries({{1, "A"}, {4, "B,C"}, {5, "C"}}, "OUT"), 4, " Column 4: The Name B,C "},
      {Entries({{1, "A"}, {2, "B"}, {3, "C"}}, "OUT-1"), kDependentField,
       " The Dependent Variable: The Name OUT-1 "},
      {Entries({{1, "A"}, {2, "b"}, {7, "B"}}, "OUT"), 7, " Column 7: The Name B "},
      {Entries({{1, "A"}, {2, "B"}, {3, "C"}}, "a"), kDependentField,
       " The Dependent Variable: The Name A "},
      {Entries({{1, "A"}, {3, "B"}}, "OUT"), 2, " Please Enter at least Three Independent "},
      {Entries({}, ""), 1, " Please Enter at least Three Independent "},
      {Entries({{1, "A"}, {2, "B"}, {3, "C"}}, "  "), kDependentField,
       " Please Enter a Dependent Variable Name. "},
  };
  for (const Case& c : cases) {
    const NewTruthTableCheck check = CheckNewTruthTable(c.entries);
    ASSERT_FALSE(check.message.empty()) << c.first_line;
    EXPECT_EQ(check.field, c.field) << c.first_line;
    EXPECT_EQ(check.message[0], c.first_line);
    // Each line carries a blank at both ends. A line must not be empty, since front() and back()
    // need at least one character.
    for (const std::string& line : check.message) {
      EXPECT_EQ(line.front(), ' ');
      EXPECT_EQ(line.back(), ' ');
    }
  }
  // The duplicate names the field it repeats.
  EXPECT_EQ(CheckNewTruthTable(Entries({{1, "A"}, {2, "b"}, {7, "B"}}, "OUT")).message[1],
            " is also the Name of Column 2. ");
}

TEST(CheckNewTruthTable, ThreeConditionsAndADependentVariableAreEnough) {
  EXPECT_TRUE(CheckNewTruthTable(Entries({{1, "a"}, {2, "b"}, {3, "c"}}, "out")).message.empty());
  // Gaps between the columns do no harm, and blanks around a name are ignored, while a blank
  // inside one, as in "A B", is refused.
  EXPECT_TRUE(
      CheckNewTruthTable(Entries({{2, " LONGNAME "}, {9, "X"}, {12, "Y"}}, "Z")).message.empty());
}

TEST(SetNewTruthTable, EmptyFieldsAreSkippedAndNamesUpperCased) {
  FunctionRecord record;
  // The filled columns 1, 3 and 5 close up to places 0 to 2, and the dependent variable follows at
  // place n.
  SetNewTruthTable(Entries({{1, "urban"}, {3, " rich"}, {5, "old"}}, "vote"), record);
  EXPECT_EQ(record.case_ids, 0);
  EXPECT_EQ(record.n, 3);
  EXPECT_EQ(record.variable_names[0], "URBAN");
  EXPECT_EQ(record.variable_names[1], "RICH");
  EXPECT_EQ(record.variable_names[2], "OLD");
  EXPECT_EQ(record.variable_names[3], "VOTE");
  // These are columns of the table to come, numbered 1 to n + 1, not the form columns 1, 3, 5 the
  // names were typed in.
  EXPECT_EQ((std::vector<int>(record.columns.begin(), record.columns.begin() + 4)),
            (std::vector<int>{1, 2, 3, 4}));
  // One bit for each condition: three conditions give 1 + 2 + 4 = 7.
  EXPECT_EQ(record.configuration_mask, 7);
}

TEST(SetNewTruthTable, WithCaseIdsTheFirstVariableIsInColumnTwo) {
  FunctionRecord record;
  // The answer is taken in small letters too. CaseIDs occupy column 1, so the four conditions move
  // to 2 to 5 and the output to 6.
  SetNewTruthTable(Entries({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}, "E", "y"), record);
  EXPECT_EQ(record.case_ids, 1);
  EXPECT_EQ(record.n, 4);
  EXPECT_EQ((std::vector<int>(record.columns.begin(), record.columns.begin() + 5)),
            (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(record.configuration_mask, 15);
}

}  // namespace
}  // namespace zel
