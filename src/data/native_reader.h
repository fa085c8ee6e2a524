// The reader pair of the program's own plain-text data files.
#pragma once

#include <string>
#include <string_view>

#include "data/data_file_reader.h"

namespace zel {

// Only the first 255 characters of a values text are read.
inline constexpr std::size_t kMaxNativeValuesLength = 255;

class NativeReader : public DataFileReader {
 public:
  // Names file: first 8 characters of each line, upper-cased; a first name "CASEID" sets
  // the record's CaseID indicator. More than 255 names: 305. No names file: X1, X2, ...
  // from the non-separator characters of the matrix's first line.
  ResultCode ReadVariableNames(DataSet& data) const override;
  // One case per line. With CaseIDs the CaseID runs to the first comma, or to the line end
  // when there is none (that case then has no values).
  ResultCode ReadCases(DataSet& data, CaseSink& sink) const override;
};

// The code of one native value character: '0', '1', '-' (for '-' and '2') or '.'.
constexpr char NativeValueCode(char c) {
  return c == '0' ? '0' : c == '1' ? '1' : (c == '-' || c == '2') ? '-' : '.';
}

// Codes of a values text: blanks and commas skipped, at most 255 characters looked at.
std::string NativeValueCodes(std::string_view values_text);

// The name a names-file line gives: its first 8 characters, upper-cased.
std::string NativeVariableName(std::string_view line);

}  // namespace zel
