// The data set: the variables of the data file last opened and the truth table being
// accumulated from it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/file_types.h"
#include "data/name_clash.h"
#include "data/variable_type.h"
#include "model/observed_configuration.h"
#include "model/truth_table_limits.h"

namespace zel {

struct FunctionRecord;

// Value codes of a case record.
inline constexpr char kCodeZero = '0';
inline constexpr char kCodeOne = '1';
inline constexpr char kCodeDontCare = '-';
inline constexpr char kCodeDontCareTwo = '2';  // same as '-'
inline constexpr char kCodeMissing = '.';

constexpr bool IsDontCareCode(char code) {
  return code == kCodeDontCare || code == kCodeDontCareTwo;
}

// The name of the identifier column.
inline constexpr std::string_view kCaseIdName = "CASEID";
// Native CaseIDs are padded with blanks and cut to this length before they are handed on.
inline constexpr std::size_t kCaseRecordIdLength = 14;

struct DataVariable {
  std::string name;  // at most 8 characters, upper case
  char type = kTypeBoolean;
  // 1-based byte offset in a record (GAUSS, Stata, SYSTAT, SPSS decoded record) or the
  // column number + 1 (Lotus); unused for native files.
  std::uint32_t position = 0;
  // The name as the file holds it where that differs from `name` (longer, lower case,
  // accented); empty otherwise.
  std::string long_name{};
};

struct DataSet {
  // The function record whose data file this data set holds (not owned).
  FunctionRecord* truth_table = nullptr;

  // Variable k (1-based) is variables[k - 1]; at most 255. Native files exclude CASEID.
  std::vector<DataVariable> variables;

  // Set when names that became equal when cut were made unique, to tell the user once.
  std::optional<NameClash> name_clash;

  // Case accumulation. Counts are 32-bit: files of millions of cases count right.
  std::uint32_t cases_read = 0;
  // Per model variable: cases with code 0, 1, don't care, missing.
  std::array<std::array<std::uint32_t, 4>, kMaxModelVariables> frequency{};
  std::uint32_t cases_dropped = 0;
  std::uint32_t cases_converted = 0;
  // Why cases were dropped, so that a truth table without a case can say so: a missing
  // value outside the Missing-->Don't Care list, or a line of the wrong number of values
  // (the first such case by its number, which for native files is its line).
  std::uint32_t cases_dropped_missing = 0;
  std::uint32_t cases_wrong_length = 0;
  std::uint32_t first_wrong_length_case = 0;
  // Delimited text: the line where a quote that was never closed opened a field, which then
  // took the rest of the file; 0 for none.
  std::uint32_t unclosed_quote_line = 0;
  // Per model variable: values of a foreign file that were there but not 0, 1 or 2, and so
  // read as missing (before Missing-->Don't Care).
  std::array<std::uint32_t, kMaxModelVariables> other_values{};
  std::uint32_t frequency_cases_read = 0;
  std::uint32_t frequency_cases_dropped = 0;
  std::uint32_t frequency_cases_converted = 0;

  // In order of first appearance. A deque: appending keeps references and pointers to the
  // existing records (and their indices) valid, so an index over it may hold either.
  std::deque<ObservedConfiguration> configurations;
  std::uint32_t configuration_count = 0;  // set when reading ends
  // Outputs 0, 1, '-', 'C', 'L': cases after finishing, configurations after BuildOutputArray.
  std::array<std::uint32_t, 5> tally{};

  int VariableCount() const { return static_cast<int>(variables.size()); }
  // Variable k, 1-based.
  const DataVariable& Variable(int k) const { return variables[static_cast<std::size_t>(k - 1)]; }
};

// Empties the data set for a new file: no record, no variables, accumulation reset.
void ClearDataSet(DataSet& data);

// The number of the last variable called `name` (exact comparison), 0 when there is none.
int FindVariable(const DataSet& data, std::string_view name);

}  // namespace zel
