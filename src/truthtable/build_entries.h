// The entries of the build dialog as text: validating them into the record's model, the
// error messages, filling them from an existing truth table, and taking names from the
// variable pick list. No screen code: the dialog shows what these give.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_set.h"
#include "model/truth_table_limits.h"

namespace zel {

// The four text fields, numbered as the dialog numbers them.
enum class BuildField { kDependent = 1, kIndependent = 2, kMissing = 3, kSelectIf = 4 };

inline constexpr std::size_t kDependentFieldLength = 8;
inline constexpr std::size_t kListFieldLength = 255;

struct BuildEntries {
  std::string dependent;
  std::string independent;
  std::string missing;
  std::string select_if;
};

// A variable list ("A,B C", "V1-V4"). On success `error` is empty; else it is the name
// that was not found, "-" for an unfinished range, or "+" for more than 12 variables.
struct VariableList {
  int count = 0;
  std::array<std::uint16_t, kMaxModelVariables> columns{};
  std::string error;
};
VariableList ParseVariableList(const DataSet& data, std::string_view text);

// The first problem validation met: the message number (0: none), its name or text, and
// the field the cursor goes to. Messages 5 and 6 are the unfinished range and too many names.
struct BuildProblem {
  int message = 0;
  std::string text;
  BuildField field = BuildField::kDependent;
};

// Validates the entries and writes n, the columns, the missing columns and the Select If
// list into the data set's record as far as they got.
BuildProblem ValidateBuildEntries(DataSet& data, const BuildEntries& entries);

// After a valid Ok: the names of model variables 1..n+1 into the record, and the
// Missing-->Don't Care and configuration masks; the record is then ready for reading.
void PrepareModelForReading(DataSet& data);

// After a valid Table: the missing mask, and the frequency table and totals at 0.
void PrepareFrequencies(DataSet& data);

// The lines of a validation message box.
std::vector<std::string> BuildMessageLines(const BuildProblem& problem);

// The entries of a record that already holds a truth table (n > 0); empty entries otherwise.
BuildEntries EntriesFromRecord(const DataSet& data);

// A pick-list line: the name padded to 8, two blanks and the type suffix; where the file
// holds the name otherwise (longer, lower case), that name follows in column 23.
std::string PickListEntry(const DataVariable& variable);
// The pick list's title for a field.
const char* PickListTitle(BuildField field);
// Whether the pick list of a field marks one name or any number.
bool PickListMarksOne(BuildField field);

// The field's text after the names marked in the pick list (in data-set order) were taken.
// `whole_names` are the file's names that hold a blank, "-" or ",": they stay whole.
std::string InsertPickedNames(BuildField field, std::string_view text,
                              const std::vector<std::string>& names,
                              const std::vector<std::string>& whole_names = {});

// The data set's names that the fields take whole (NameNeedsWholeMatch).
std::vector<std::string> WholeMatchNames(const DataSet& data);

}  // namespace zel
